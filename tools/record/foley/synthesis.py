"""Sources made from nothing. Each takes the random generator first and gives mono samples."""

import numpy as np
from scipy import interpolate, signal

RATE = 44100

# The modes of a struck thing: frequency ratio, strength, and share of the ringing time.
MATERIALS = {
    "wood": [(1, 1, 1), (1.58, 0.7, 0.7), (2.31, 0.55, 0.55), (3.4, 0.4, 0.4), (4.9, 0.25, 0.3), (7.1, 0.12, 0.2)],
    "hollow": [(1, 1, 1), (2.57, 0.3, 0.5), (4.2, 0.12, 0.3)],
    "soft": [(1, 1, 1), (1.47, 0.6, 0.8), (2.1, 0.45, 0.6), (2.9, 0.25, 0.4)],
    "stone": [(1, 1, 1), (1.33, 0.9, 0.8), (1.87, 0.8, 0.7), (2.6, 0.5, 0.5), (3.3, 0.3, 0.4)],
    "tin": [(1, 1, 1), (1.41, 0.8, 0.9), (2.09, 0.7, 0.8), (2.74, 0.5, 0.6), (3.9, 0.35, 0.5), (5.3, 0.2, 0.4)],
    "glass": [(1, 1, 1), (2.32, 0.35, 0.6), (4.25, 0.12, 0.35)],
    "bell": [(1, 1, 1), (1.004, 0.4, 1), (2.76, 0.25, 0.45), (5.4, 0.06, 0.2)],
}


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(points, count):
    """A smooth line through evenly spaced points."""
    points = np.atleast_1d(points)
    if len(points) == 1:
        return np.full(count, points[0], float)
    return interpolate.PchipInterpolator(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, count))


def wander(random, count, per_second):
    """A smooth random line between -1 and 1."""
    return contour(random.uniform(-1, 1, int(count / RATE * per_second) + 2), count)


def _pitch(random, seconds, hertz, vibrato, rough):
    time = clock(seconds)
    rate, semitones = vibrato
    bend = semitones * np.sin(2 * np.pi * rate * time) + rough * wander(random, len(time), 120)
    return np.exp(contour(np.log(hertz), len(time))) * 2 ** (bend / 12)


def tone(random, seconds, hertz, partials=1, vibrato=(0, 0), rough=0):
    phase = 2 * np.pi * np.cumsum(_pitch(random, seconds, hertz, vibrato, rough)) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(np.atleast_1d(partials), 1))


def buzz(random, seconds, hertz, formants, q=6, vibrato=(0, 0), rough=0.5):
    """Pulses through resonances: a throat when they are fast, a creak when they are slow."""
    cycles = np.cumsum(_pitch(random, seconds, hertz, vibrato, rough)) / RATE
    fine = np.interp(np.arange(len(cycles) * 4) / 4, np.arange(len(cycles)), cycles)
    pulses = signal.resample_poly(np.diff(np.floor(fine), prepend=0), 1, 4)
    return sum(signal.sosfilt(signal.butter(2, [f - f / q / 2, f + f / q / 2], "band", fs=RATE, output="sos"), pulses)
               * 0.7**n for n, f in enumerate(np.atleast_1d(formants)))


def _band(samples, hertz, octaves):
    """Keeps a band whose centre follows a contour."""
    padded = np.pad(samples, (0, 512))
    frequencies, times, spectrum = signal.stft(padded, RATE, nperseg=512, noverlap=384)
    frequencies = np.maximum(frequencies, 10)[:, None]
    distance = (np.log2(frequencies) - contour(np.log2(hertz), len(times))) / octaves
    weights = np.exp(-2 * distance**2) / np.sqrt(frequencies)
    return signal.istft(spectrum * weights, RATE, nperseg=512, noverlap=384)[1][: len(samples)]


def noise(random, seconds, hertz, octaves=1.5):
    return _band(random.standard_normal(len(clock(seconds))), hertz, octaves)


def crackle(random, seconds, hertz, per_second, octaves=1.8):
    """Noise in tiny grains: paper, leaves, flames, a crunch."""
    count = len(clock(seconds))
    grains = (random.random(count) < per_second / RATE) * random.uniform(0.3, 1, count) ** 3
    grains[0] = 0.5
    bursts = signal.lfilter([1], [1, -np.exp(-1 / (0.002 * RATE))], grains)
    return _band(bursts * random.standard_normal(count), hertz, octaves)


def strike(random, seconds, hertz, material):
    time = clock(seconds)
    ring = np.zeros(len(time))
    for ratio, strength, share in MATERIALS[material]:
        if hertz * ratio < 14000:
            wave = np.sin(2 * np.pi * hertz * ratio * time + random.uniform(0, 6))
            ring += strength * wave * np.exp(-6 * time / seconds / share)
    if material in ("glass", "bell"):
        return ring
    contact = noise(random, seconds, min(hertz * 3, 5000), 2.5) * np.exp(-time / min(0.012, seconds / 8))
    return ring + contact / np.abs(contact).max() * 1.5


def bubble(random, seconds, hertz):
    """A bubble rings, and rises in pitch as it nears the surface."""
    return tone(random, seconds, [hertz, hertz * 1.3, hertz * 2.1]) * np.exp(-4.5 * clock(seconds) / seconds)
