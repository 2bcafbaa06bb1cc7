"""Makes every human voice: the lines of assets/audio/script.txt and the wordless voices of voices.txt."""

import zlib

import numpy as np
from scipy.io import wavfile

import acting
import gestures
import script
from cast import CAST
from crowds import CROWDS
from speech_engine import RATE
from takes import in_hall

SPEECH_LUFS, WORDLESS_LUFS = -16, -19

# What repeats, nags or is mere breath stays in the background.
QUIETER_LUFS = {
    -21: "laugh watch tensed lvwatch didudutense vudaztense j_tense noliewait noliewait2 babysobbing",
    -22: "sob shivering babycry morepain blow shhh",
    -25: "babydrink",
    -30: "sleep crowdambience",
}


def names():
    return [*script.spoken(), *script.wordless()]


def loudness(name):
    usual = SPEECH_LUFS if name in script.spoken() else WORDLESS_LUFS
    return next((lufs for lufs, quiet in QUIETER_LUFS.items() if name in quiet.split()), usual)


def wordless_take(line):
    random = np.random.default_rng(zlib.crc32(line.name.encode()))  # The same take every time.
    if line.speaker == "children":
        return CROWDS[line.text](line.seconds, random)
    voice = CAST[line.speaker]
    take = gestures.perform(voice, line.text, random)
    spare = line.seconds - len(take) / RATE
    if spare < 0:
        raise ValueError(f"'{line.text}' does not fit its frames")
    return in_hall(take, voice.hall, min(spare, 0.6)) if voice.hall else take


def make(name, wav_path):
    spoken = script.spoken()
    take = acting.perform(spoken[name]) if name in spoken else wordless_take(script.wordless()[name])
    wavfile.write(wav_path, RATE, (0.8 * take / np.abs(take).max()).astype(np.float32))
