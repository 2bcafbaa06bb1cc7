"""Small things done to a voice's take: mono floats at RATE."""

import numpy as np
from scipy import ndimage, signal

from speech_engine import RATE


def silence(seconds):
    return np.zeros(round(seconds * RATE))


def rms(samples):
    return np.sqrt(np.mean(samples**2))


def fade(samples, rise, fall):
    """Fades in over `rise` seconds and out over `fall`."""
    times = np.arange(len(samples)) / RATE
    ramp = np.minimum(times / rise, 1) * np.minimum(times[::-1] / fall, 1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def trim(samples):
    """Without the silence at both ends."""
    level = ndimage.uniform_filter1d(np.abs(samples), RATE // 100)
    heard = np.flatnonzero(level > level.max() * 0.012)
    margin = RATE // 100
    return fade(samples[max(0, heard[0] - margin) : heard[-1] + margin], 0.005, 0.015)


def band(samples, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), samples)


def in_hall(samples, amount, tail):
    """With an echo, which makes it `tail` seconds longer."""
    times = np.arange(RATE) / RATE
    room = band(np.random.default_rng(1).normal(size=RATE), 250, 4500) * np.exp(-times * 6) * (times > 0.04)
    dry = np.concatenate([samples, silence(tail)])
    wet = signal.fftconvolve(dry, room / np.linalg.norm(room))[: len(dry)]
    return dry + amount * fade(wet, 0.01, max(tail, 0.05))
