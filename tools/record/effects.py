"""Makes the sound effects from the recipes in assets/audio/effects."""

import numpy as np
from scipy.io import wavfile

from foley.layers import RATE, render
from foley.recipes import recipes
from slots import recordings


def names():
    return [name for name in recipes() if not name.startswith("_")]


def loudness(name):
    return recipes()[name].lufs


def make(name, wav_path):
    samples = render(name, loops=recordings()[name].loops)
    wavfile.write(wav_path, RATE, (0.5 * samples / np.abs(samples).max()).astype(np.float32))
