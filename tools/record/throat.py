"""A model of a voice, for the sounds that a speech engine cannot read out: laughs, sobs, yawns and hums.

The harmonics of the vocal folds and the noise of the breath pass through the same moving formants.
"""

import numpy as np
from scipy import ndimage, signal

from speech_engine import RATE

HOP = 128  # Samples from one position of the mouth to the next.
TOP_HERTZ = 9000

# A man's first three formants in hertz, how loud the sound is, and how far the lips are closed.
SHAPES = {
    "a": (760, 1220, 2520, 1, 0),
    "@": (690, 1680, 2450, 1, 0),
    "e": (560, 1800, 2520, 0.95, 0),
    "i": (350, 2180, 2850, 0.8, 0),
    "o": (500, 880, 2450, 0.95, 0),
    "u": (350, 900, 2300, 0.75, 0),
    "y": (620, 1230, 2500, 0.9, 0),
    "w": (310, 680, 2250, 0.4, 0.2),
    "m": (260, 1050, 2250, 0.55, 1),
    "n": (270, 1450, 2550, 0.55, 0.9),
    "g": (270, 1750, 2250, 0.15, 0.6),
    "b": (240, 800, 2200, 0.12, 0.8),
}
UPPER_FORMANTS = (3450, 4400, 5500, 6500, 7500)
BANDWIDTHS = (90, 110, 170, 250, 320, 500, 700, 900)
HEAD_SIZE = {"woman": 1.15, "man": 1, "scotsman": 1}  # A base voice's formants against that man's.


def wander(count, hertz, random):
    """`count` samples of a smooth random drift, mostly within ±1, that changes `hertz` times a second."""
    knots = random.normal(0, 0.6, int(count / RATE * hertz) + 3)
    line = np.interp(np.arange(count) / RATE * hertz, np.arange(len(knots)), knots)
    return ndimage.uniform_filter1d(line, max(1, int(RATE / hertz / 2)))


def response(hertz, mouth, scale, damping):
    """The mouth's complex gain at `hertz`. `mouth` has a row of SHAPES' kind for each moment."""
    closed, s = mouth[:, 4], 1j * hertz
    formants = [*mouth[:, :3].T, *UPPER_FORMANTS]
    gain = 1 / (1 + closed * s / 700)  # Through the nose, little but the hum gets out.
    gain = gain * (1 + (hertz / (4200 * scale)) ** 4)  # Stands for the formants above the last.
    for formant, bandwidth in zip(formants, BANDWIDTHS):
        centre, width = formant * scale, bandwidth * scale * (damping + closed)
        gain = gain * centre**2 / (s**2 + s * width + centre**2)
    return gain


def level(samples):
    """At an even level of 1: how loud a sound is should not depend on a harmonic meeting a formant."""
    hops = np.pad(samples**2, (0, -len(samples) % HOP), "reflect").reshape(-1, HOP)
    power = ndimage.gaussian_filter1d(hops.mean(axis=1), 5)
    return samples / np.sqrt(np.interp(np.arange(len(samples)) / HOP, np.arange(len(power)), power))


def sing(voice, pitch, mouth, breathiness, roughness, random):
    """The voiced and the breathed part of a sound, each at level 1.

    `pitch` is in hertz for every sample; `mouth` has a row for every HOP samples.
    """
    count, scale = len(pitch), HEAD_SIZE[voice.base] * voice.brightness
    steps, moments = np.arange(count) / HOP, np.arange(len(mouth))
    pitch = pitch * (1 + 0.012 * wander(count, 14, random) + (0.008 + 0.03 * roughness) * wander(count, 160, random))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    notes = np.interp(moments, steps, pitch)
    mouth = mouth.copy()
    mouth[:, 0] = np.maximum(mouth[:, 0], notes * 1.05 / scale)  # The jaw opens for a high note.

    voiced = np.zeros(count)
    for harmonic in range(1, int(TOP_HERTZ / notes.min()) + 1):
        hertz = notes * harmonic
        folds = harmonic ** -(0.9 + 0.5 * breathiness) * (1 + breathiness * (harmonic == 1))
        gain = folds * response(hertz, mouth, scale, 1 + breathiness) * np.clip((TOP_HERTZ - hertz) / 2000, 0, 1)
        voiced += (np.interp(steps, moments, gain) * np.exp(1j * harmonic * phase)).real
    voiced *= 1 + 0.08 * wander(count, 90, random) + roughness * 0.5 * np.sin(phase / 2 + wander(count, 30, random))

    noise = random.normal(size=max(count, 4 * HOP))
    bins, _, spectrum = signal.stft(noise, RATE, nperseg=4 * HOP, noverlap=3 * HOP)
    columns = mouth[np.minimum(np.arange(spectrum.shape[1]), len(mouth) - 1)]
    hiss = bins / np.hypot(bins, 700) / np.hypot(1, bins / 2500)
    spectrum *= np.abs(response(bins[:, None], columns, scale, 2.2)) * hiss[:, None]
    breath = signal.istft(spectrum, RATE, nperseg=4 * HOP, noverlap=3 * HOP)[1][:count]
    breath *= 1 + 0.35 * np.cos(phase)  # Air escapes in time with the folds, which binds the two into one voice.
    return level(voiced), level(breath)
