"""Performs the recipe of a wordless voice. The head of assets/audio/voices.txt explains the notation."""

import re
from dataclasses import dataclass

import numpy as np
from scipy import interpolate, ndimage

import throat
from speech_engine import RATE
from takes import band, fade, rms, silence

MANNERS = {"soft", "breathy", "whisper", "shaky", "rough"}
CONSONANT_SECONDS = {"b": 0.025, "g": 0.035, "w": 0.07, "n": 0.08}


@dataclass(frozen=True)
class Gesture:
    sound: str
    seconds: float
    pitches: list
    manners: set
    times: int


def parse(text):
    sound, seconds, *rest = text.split()
    repeats = [word for word in rest if re.fullmatch(r"x\d+", word)]
    pitches = [float(word) for word in rest if word not in MANNERS and word not in repeats]
    return Gesture(sound, float(seconds), pitches or [0], MANNERS & set(rest), int(repeats[0][1:]) if repeats else 1)


def curve(points, places):
    """A smooth line through `points`, spread evenly from 0 to 1, at `places`."""
    points = points * 2 if len(points) == 1 else points
    return interpolate.pchip_interpolate(np.linspace(0, 1, len(points)), points, places)


def mouth_path(letters, seconds):
    """The mouth gliding through `letters`: consonants are brief, and the others share the rest."""
    held = [letter for letter in letters if letter not in CONSONANT_SECONDS]
    share = (seconds - sum(CONSONANT_SECONDS.get(letter, 0) for letter in letters)) / len(held)
    ends = np.cumsum([CONSONANT_SECONDS.get(letter, share) for letter in letters])
    times = np.arange(int(seconds * RATE / throat.HOP) + 1) * throat.HOP / RATE
    rows = np.array([throat.SHAPES[letter] for letter in letters], float)
    glide = min(0.05, seconds / 12) * RATE / throat.HOP
    return ndimage.gaussian_filter1d(rows[np.searchsorted(ends[:-1], times)], glide, axis=0, mode="nearest")


def syllable(voice, gesture, seconds, semitones, random):
    """One voiced gesture; `semitones` is its tune, sample by sample."""
    manners, times = gesture.manners, np.arange(len(semitones)) / RATE
    wobble = np.sin(2 * np.pi * 7 * times + 2 * throat.wander(len(times), 4, random))
    shake = 0.55 * ("shaky" in manners) + 0.6 * voice.quaver
    pitch = voice.hertz * 2 ** ((semitones + shake * wobble) / 12)
    mouth = mouth_path(gesture.sound.lstrip("h"), seconds)
    mouth[:, :3] *= random.normal(1, 0.02, 3)
    is_burst = gesture.times > 1 and gesture.sound[0] in "he"
    breathiness = 0.8 if "breathy" in manners else 0.55 if is_burst else 0.35
    voiced, breath = throat.sing(voice, pitch, mouth, breathiness, "rough" in manners, random)

    onset = min(0.07, seconds * 0.25) if gesture.sound[0] == "h" else 0
    end = seconds * (0.86 if is_burst else 1)
    if is_burst:  # A laugh is a row of pushes, each dying away into breath.
        push = np.interp(times, [onset * 0.7, onset + 0.018, (onset + end) / 2, end], [0, 1, 0.7, 0])
    else:
        push = np.interp(times, [onset * 0.7, onset + min(0.05, seconds / 5), end * 0.7, end], [0, 1, 0.8, 0])
    push = ndimage.uniform_filter1d(push, RATE // 100, mode="constant") * (1 + 0.25 * shake * wobble)
    loudness, closed = (np.interp(times * RATE / throat.HOP, np.arange(len(mouth)), mouth[:, at]) for at in (3, 4))
    if "whisper" in manners:
        return fade(0.3 * breath, seconds * 0.3, seconds * 0.6) * loudness
    air = push * 0.2 * breathiness**2 + (0.13 * (1 - np.minimum(push, 1)) ** 2 if onset or is_burst else 0)
    return fade((voiced * push + breath * air * (1 - 0.5 * closed)) * loudness, 0.012, 0.025)


def voiced_gesture(voice, gesture, random):
    if gesture.times == 1:
        places = np.linspace(0, 1, round(gesture.seconds * RATE))
        return syllable(voice, gesture, gesture.seconds, curve(gesture.pitches, places), random)
    parts = []
    for place in np.linspace(0, 1, gesture.times):  # No two alike: they slow down and run out of air.
        seconds = gesture.seconds * (0.93 + 0.14 * place) * random.uniform(0.95, 1.05)
        arch = curve([-0.5, 0.8, 0, -2], np.linspace(0, 1, round(seconds * RATE)))
        semitones = curve(gesture.pitches, place) + random.normal(0, 0.35) + arch
        strength = (1 - 0.45 * place) * random.uniform(0.85, 1)
        parts.append(strength * syllable(voice, gesture, seconds, semitones, random))
    return np.concatenate(parts)


def in_breath(voice, seconds, random):
    pitch = np.full(round(seconds * RATE), float(voice.hertz))
    _, breath = throat.sing(voice, pitch, mouth_path("ye", seconds), 1, 0, random)
    return fade(0.15 * breath, seconds * 0.6, seconds * 0.3)


# Noises of the lips, nose and tongue: band in hertz, level, share of the time spent rising, flutters a second.
NOISES = {
    "s": (2000, 5000, 0.5, 0.2, 0),
    "puff": (350, 1700, 0.6, 0.12, 0),
    "sniff": (1800, 4800, 0.17, 0.7, 0),
    "smack": (1300, 4200, 0.8, 0.04, 170),
    "slurp": (900, 3200, 0.35, 0.6, 38),
    "suck": (500, 1900, 0.3, 0.75, 55),
}


def noise(name, seconds, random):
    low, high, level, rise, flutter = NOISES[name]
    count = round(seconds * RATE)
    hiss = band(band(random.normal(size=count), low, high), low * 0.7, high * 1.3)
    if flutter:
        hiss *= (1 + np.sin(2 * np.pi * flutter * np.arange(count) / RATE + 3 * throat.wander(count, 20, random))) ** 2
    return fade(hiss * level / rms(hiss), seconds * rise, seconds * (1 - rise) * 0.8)


def perform_gesture(voice, gesture, random):
    if gesture.sound == ".":
        return silence(gesture.seconds)
    if gesture.sound == "in":
        take = in_breath(voice, gesture.seconds, random)
    elif gesture.sound in NOISES:
        take = np.concatenate([noise(gesture.sound, gesture.seconds, random) for _ in range(gesture.times)])
    else:
        take = voiced_gesture(voice, gesture, random)
    return take * (0.6 if "soft" in gesture.manners else 1)


def perform(voice, recipe, random):
    return np.concatenate([perform_gesture(voice, parse(text), random) for text in recipe.split(",")])
