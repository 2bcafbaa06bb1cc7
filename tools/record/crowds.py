"""Crowds of children, mixed from single voices. Each function returns `seconds` of stereo."""

from dataclasses import replace

import numpy as np

import acting
import gestures
from cast import CAST, MOODS
from speech_engine import RATE
from takes import band, fade, in_hall, rms

CHATTER = (
    "Look at that!",
    "Come over here!",
    "Can I have a turn?",
    "Wait for me!",
    "I like the red one.",
    "Where shall we go now?",
    "Let us go around again!",
    "Over there, by the balloons!",
)


def child(random):
    size = random.uniform(0, 1)
    return replace(CAST["nolie"], brightness=round(1.3 - 0.2 * size, 2), hertz=330 - 95 * size + random.normal(0, 10))


def shout(words, random, pace=0.72):
    return acting.say(words, child(random), MOODS["calling"], pace * random.uniform(0.92, 1.1))


def laugh(random):
    vowel, top = random.choice(list("aaeei")), random.uniform(4, 8)
    recipe = f"h{vowel} {random.uniform(0.13, 0.19)} {top} {top + 1} {top - 5} x{random.integers(4, 8)}"
    return gestures.perform(child(random), recipe, random)


def whoop(random):
    sound, top = random.choice(["wuu", "ieei", "waau", "wii"]), random.uniform(5, 9)
    return gestures.perform(child(random), f"{sound} {random.uniform(0.6, 1.1)} 1 {top} {top} {top - 5}", random)


def clapping(seconds, random):
    times = np.arange(RATE // 20) / RATE
    hands, middle = np.zeros(round(seconds * RATE)), random.uniform(900, 1800)
    for start in np.arange(0, seconds - 0.1, random.uniform(0.2, 0.29)):
        at = round((start + random.uniform(0, 0.03)) * RATE)
        clap = band(random.normal(size=len(times)), middle * 0.6, middle * 2) * np.exp(-times * 130)
        hands[at : at + len(clap)] += clap
    return fade(hands, 0.3, seconds / 2)


def mix(entries, seconds, random):
    """Places each (take, start in seconds, level) somewhere in the yard. What runs over the end wraps around."""
    stereo = np.zeros((round(seconds * RATE), 2))
    for take, start, level in entries:
        take, angle = in_hall(take / rms(take), 0.3, 0.2) * level, random.uniform(0.15, 0.85) * np.pi / 2
        places = (round(start * RATE) + np.arange(len(take))) % len(stereo)
        stereo[places] += np.outer(take, [np.cos(angle), np.sin(angle)])
    return stereo


def scatter(takes, seconds, random):
    """Entries that spread `takes` over `seconds` with none running over; the later ones are further away."""
    places = random.permutation(np.linspace(0, 1, len(takes)))
    return [(take, place * (seconds - 0.21 - len(take) / RATE), 1 - 0.5 * place) for take, place in zip(takes, places)]


def hooray(seconds, random):
    return mix([(shout("Hooray!", random, 0.55), random.uniform(0, 0.1), 1) for _ in range(7)], seconds, random)


def laughing(seconds, random):
    return mix(scatter([laugh(random) for _ in range(8)], seconds, random), seconds, random)


def cheering(seconds, random):
    voices = [shout(words, random) for words in ("Hooray!", "Yay!") * 4] + [whoop(random) for _ in range(6)]
    hands = [(clapping(seconds - 0.4, random), random.uniform(0, 0.15), 0.2) for _ in range(7)]
    return mix(scatter(voices + [laugh(random) for _ in range(3)], seconds, random) + hands, seconds, random)


def playing(seconds, random):
    """A loop. Muffled by distance, so that its words do not compete with the story's."""
    takes = [shout(words, random, 0.95) for words in CHATTER * 5] + [make(random) for make in (laugh, laugh, whoop) * 3]
    starts = random.permutation(np.linspace(0, seconds, len(takes), endpoint=False))
    entries = [(band(take, 250, 1700), start, random.uniform(0.4, 1)) for take, start in zip(takes, starts)]
    return mix(entries, seconds, random)


CROWDS = {crowd.__name__: crowd for crowd in (hooray, laughing, cheering, playing)}
