"""Brings a raw take to its level and encodes it.

Levels are those heard in the game: after the slot's gain, and with a mono take on both speakers.
"""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CEILING_DB = -3  # True peak of one sound alone; leaves room for the encoder and for the music under it.
MOST_LIMITING_DB = 7  # A spikier take stays below its level rather than being squashed.


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def read(path):
    """Any sound file as floats at RATE, one column a channel."""
    probe = ["ffprobe", "-v", "error", "-show_entries", "stream=channels", "-of", "default=nw=1:nk=1", path]
    channels = int(subprocess.check_output(probe))
    raw = subprocess.check_output(["ffmpeg", "-v", "error", "-i", path, "-ar", str(RATE), "-f", "f32le", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def loudness(samples):
    """Gated loudness in LUFS, after ITU-R BS.1770."""
    shelf = [1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595]
    high_pass = [1, -2, 1, 1, -1.989170, 0.989199]
    power = 2 * np.mean(signal.sosfilt([shelf, high_pass], samples, axis=0) ** 2, axis=1)
    block, hop = int(0.4 * RATE), int(0.1 * RATE)
    power = np.pad(power, (0, max(0, block - len(power))))
    blocks = np.array([power[at : at + block].mean() for at in range(0, len(power) - block + 1, hop)])
    blocks = blocks[blocks >= blocks.max() * 1e-6]
    return -0.691 + 10 * np.log10(blocks[blocks >= blocks.mean() / 10].mean() + 1e-18)


def true_peaks(samples):
    """For each sample, the highest point of the wave between it and the next."""
    return np.abs(signal.resample_poly(samples, 4, 1, axis=0)).reshape(len(samples), -1).max(axis=1)


def limit(samples, ceiling, loops):
    """Dips the level smoothly around each peak above the ceiling."""
    width, edges = int(0.008 * RATE) | 1, "wrap" if loops else "nearest"
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(true_peaks(samples), ceiling), 2 * width + 1, mode=edges)
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, width, mode=edges)
    return samples * gain[:, None]


def fade_ends(samples):
    ramp = np.linspace(0, 1, int(0.002 * RATE))[:, None]
    samples[: len(ramp)] *= ramp
    samples[-len(ramp) :] *= ramp[::-1]


def master(samples, recording, lufs):
    """The take as it is stored: at `lufs` once the game has applied the slot's gain. Keeps the length."""
    if not samples.any():
        raise ValueError(f"{recording.name} is silent")
    samples = samples - samples.mean(axis=0)
    if not recording.loops:
        fade_ends(samples)
    ceiling = 10 ** (CEILING_DB / 20) * min(1, recording.gain)  # The file itself must not clip either.
    most = decibels(ceiling / true_peaks(samples).max()) + MOST_LIMITING_DB
    boost, heard = 0, samples
    for _ in range(2):  # The second round makes up for what the limiter took.
        boost = min(most, boost + lufs - loudness(heard))
        heard = limit(samples * 10 ** (boost / 20), ceiling, recording.loops)
    return heard / recording.gain


def encode(samples, path):
    """Writes Ogg Vorbis or MP3, by the ending. The same samples always give the same bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    sox = ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(samples.shape[1]), "-"]
    raw = samples.astype(np.float32).tobytes()
    if path.suffix == ".mp3":
        wav = subprocess.run([*sox, "-b", "16", "-t", "wav", "-V1", "-"], input=raw, stdout=subprocess.PIPE, check=True)
        subprocess.run(["lame", "--quiet", "--ignorelength", "-b", "128", "-", path], input=wav.stdout, check=True)
    else:
        subprocess.run([*sox, "-C", "3", path], input=raw, check=True)
