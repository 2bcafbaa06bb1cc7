"""Turns the speech engine's level reading into a character's line: tune, timing and timbre."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from cast import CAST, MOODS
from speech_engine import NATURAL_HERTZ, RATE, speak
from takes import in_hall, rms, silence, trim

MOST_HURRY = 1.2  # Any faster and a small child cannot follow: shorten the words instead.
LONE_WORD_PACE = {"woman": 0.8, "man": 1, "scotsman": 1}  # She clips a word that stands alone.
LEISURE = {"woman": 0.87, "man": 0.94, "scotsman": 0.94}  # The pace when there is time to spare.
HALL_TAIL = 0.25
TUNE_SECONDS = 0.6

# Semitones added at four even steps over the end of a sentence.
TUNES = {
    "statement": (0, 0.5, 0, -1),
    "exclamation": (1.5, 4, 2, -2),
    "open question": (1, 3, 0.5, -1),
    "yes-or-no question": (-0.5, -1, 2.5, 7),
}

RETUNE = """
sound = Read from file: "take.wav"
manipulation = To Manipulation: 0.01, {floor}, {ceiling}
tier = Extract pitch tier
points = Get number of points
first = Get time from index: 1
last = Get time from index: points
middle = Get mean (points): 0, 0
span = min({tune_seconds}, last - first)
Formula: "{formula}"
plusObject: manipulation
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: "tuned.wav"
"""


def sentences(text):
    """The sentences, each with the seconds of pause that follow it."""
    found = re.findall(r"\s*([^.!?]+?)\s*(\.\.\.|[.!?])", text)
    return [(words + mark[0], 0.6 if mark == "..." else 0.3) for words, mark in found]


def tune_of(sentence):
    if sentence.endswith("?"):
        is_open = re.search(r"(^|, )(who|what|where|why|which|how)\b", sentence.lower())
        return TUNES["open question" if is_open else "yes-or-no question"]
    return TUNES["exclamation" if sentence.endswith("!") else "statement"]


def retune(samples, voice, hertz, melody, tune):
    """Centres the pitch on `hertz`, widens it by `melody`, and ends it with `tune`."""
    step = "(3 + 3 * (x - last) / span)"
    ending = " + ".join(f"({semitones}) * max(0, 1 - abs({step} - {at}))" for at, semitones in enumerate(tune))
    reading = f"12 * log2(self / middle) * {melody} * (1 - 0.15 * max(0, {step}))"
    # The tanh keeps a wide melody, and any slip of the pitch tracker, within a natural range.
    formula = f"{hertz} * 2 ^ ((8 * tanh(({reading}) / 8) + {ending} + {voice.quaver} * sin(2 * pi * 6.5 * x)) / 12)"
    lowest, highest = sorted((hertz, NATURAL_HERTZ[voice.base]))
    script = RETUNE.format(floor=lowest * 0.6, ceiling=highest * 1.6, tune_seconds=TUNE_SECONDS, formula=formula)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        wavfile.write(folder / "take.wav", RATE, (samples / np.abs(samples).max() * 16000).astype(np.int16))
        (folder / "retune.praat").write_text(script)
        subprocess.run(["praat", "--run", folder / "retune.praat"], check=True)
        return wavfile.read(folder / "tuned.wav")[1] / 32768


def say(sentence, voice, mood, pace):
    """One sentence. It is spoken low and slow, then played fast: that shifts the formants without artefacts."""
    hertz = voice.hertz * 2 ** (mood.semitones / 12) / voice.brightness
    reading = speak(sentence, voice.base, hertz, pace / voice.brightness)
    tuned = retune(reading, voice, hertz, voice.melody * mood.melody, tune_of(sentence))
    take = trim(signal.resample_poly(tuned, 100, round(100 * voice.brightness)))
    return take / rms(take)


def deliver(line, hurry):
    voice, mood, parts = CAST[line.speaker], MOODS[line.mood], []
    for sentence, pause in sentences(line.text):
        pace = voice.pace * mood.pace * hurry * (1 if " " in sentence else LONE_WORD_PACE[voice.base])
        parts += [say(sentence, voice, mood, pace), silence(pause / hurry**2)]
    take, hall = np.concatenate(parts[:-1]), voice.hall + mood.hall
    return in_hall(take, hall, HALL_TAIL) if hall else take


def perform(line):
    """The line, taking its time where it has some, and never longer than it may be."""
    hurry = LEISURE[CAST[line.speaker].base] * (0.9 if len(line.text.split()) <= 3 else 1)
    while True:
        take = deliver(line, hurry)
        overrun = len(take) / RATE / line.seconds
        if overrun <= 1:
            return take
        if hurry >= MOST_HURRY:
            raise ValueError(f"'{line.text}' does not fit its frames")
        hurry = min(MOST_HURRY, hurry * overrun * 1.015)
