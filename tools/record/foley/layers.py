"""Shapes a recipe's layers, lays them out in time and puts them in a room."""

import zlib

import numpy as np
from scipy import ndimage, signal

from . import soundfont, synthesis
from .recipes import recipes
from .synthesis import RATE, clock, contour, wander

BED_OVERLAP = 0.5

SHAPES = {
    "flat": lambda x: np.ones_like(x),
    "hit": lambda x: np.exp(-5 * x),
    "puff": lambda x: np.minimum(x / 0.12, 1) * (1 - x) ** 2,
    "swell": lambda x: np.sin(np.pi * x) ** 1.5,
    "round": lambda x: np.sin(np.pi * x) ** 0.5,
    "rise": lambda x: x**1.5 * np.minimum((1 - x) / 0.1, 1),
}


def _use(random, name):
    return _mix(random, recipes()[name])


# Each source, and the shape it has unless the layer names another.
SOURCES = {
    "tone": (synthesis.tone, "round"),
    "buzz": (synthesis.buzz, "round"),
    "noise": (synthesis.noise, "swell"),
    "crackle": (synthesis.crackle, "round"),
    "strike": (synthesis.strike, "flat"),
    "bubble": (synthesis.bubble, "flat"),
    "notes": (soundfont.notes, "flat"),
    "sample": (soundfont.sample, "flat"),
    "use": (_use, "flat"),
}


def _times(random, when):
    """Reads "0.1", "0,0.2,0.5", "0..1/8" (evenly) or "0..1~8" (scattered)."""
    if ".." not in when:
        return [float(time) for time in when.split(",")]
    span, count = when.replace("~", "/").split("/")
    times, gap = np.linspace(*map(float, span.split("..")), int(count), endpoint="/" in when, retstep=True)
    return times if "/" in when else times + random.uniform(0, gap, len(times))


def _fade(samples, rise, fall):
    time = np.arange(len(samples)) / RATE
    return samples * np.sin(np.pi / 2 * np.minimum(1, np.minimum(time / rise, time[::-1] / fall)))


def _filter(samples, hertz, kind):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), samples)


def _sound(random, source, arguments, shape=None, flutter=None, waver=None, below=None, **options):
    """One sounding of a layer, scaled by its loudest 30 ms so that levels compare by ear."""
    make, usual_shape = SOURCES[source]
    samples = make(random, *arguments, **options)
    count, shape = len(samples), shape or usual_shape
    if shape == "bed":
        samples = _fade(samples, BED_OVERLAP, BED_OVERLAP)
    elif isinstance(shape, list):
        samples = samples * contour(shape, count)
    else:
        samples = samples * SHAPES[shape](np.arange(count) / count)
    if flutter:
        samples *= 1 - flutter[1] * (0.5 + 0.5 * np.cos(2 * np.pi * flutter[0] * np.arange(count) / RATE))
    if waver:
        samples *= 1 - waver[1] * (0.5 + 0.5 * wander(random, count, waver[0]))
    if below:
        samples = _filter(samples, below, "low")
    samples = _fade(samples, 0.0007, min(0.15, count / RATE / 8))
    return samples / np.sqrt(ndimage.uniform_filter1d(samples**2, int(0.03 * RATE), mode="constant").max())


def _transposed(samples, semitones):
    return signal.resample_poly(samples, 120, round(120 * 2 ** (semitones / 12))) if semitones else samples


def _mix(random, recipe):
    mix = np.zeros(round(recipe.seconds * RATE))
    for layer in recipe.layers:
        options, times = dict(layer.options), _times(random, layer.when)
        vary = options.pop("vary", 0)
        climb = contour(options.pop("climb", 0), len(times)) + random.uniform(-vary, vary, len(times))
        levels = layer.decibels + contour(options.pop("levels", 0), len(times)) - random.uniform(0, vary, len(times))
        for time, semitones, level in zip(times, climb, levels):
            sound = _transposed(_sound(random, layer.source, layer.arguments, **options), semitones)
            start = round(time * RATE)
            mix = np.pad(mix, (0, max(0, start + len(sound) - len(mix))))
            mix[start : start + len(sound)] += sound * 10 ** (level / 20)
    return mix


def _in_room(random, samples, room):
    """A larger `room` is both wetter and longer."""
    time = clock(0.25 + 3 * room)
    echo = _filter(random.standard_normal(len(time)), 4500, "low") * np.exp(-7 * time / time[-1]) * (time > 0.012)
    echo *= 1.3 * room / np.linalg.norm(echo)
    echo[0] = 1
    return signal.fftconvolve(samples, echo)


def render(name, loops):
    """The recipe as mono samples. In a loop, whatever rings past the end sounds on at the start."""
    random, recipe = np.random.default_rng(zlib.crc32(name.encode())), recipes()[name]
    samples = _in_room(random, _mix(random, recipe), recipe.room)
    samples = _filter(_filter(samples, 60, "high"), 8500, "low")  # Nothing shrill for small ears.
    length = round(recipe.seconds * RATE)
    if loops:
        return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)
    return _fade(samples[:length], 0.0005, recipe.seconds / 4)
