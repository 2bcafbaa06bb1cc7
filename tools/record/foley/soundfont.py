"""Sources played from the FluidR3 soundfonts."""

import functools
import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

from .synthesis import RATE

TICKS_PER_SECOND = 960  # at MIDI's default tempo and resolution

PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "tubular": 14, "tremolo": 44, "pizzicato": 45, "harp": 46, "strings": 49, "choir": 52, "clarinet": 71,
    "bassoon": 70, "flute": 73, "calliope": 82, "kalimba": 108,
}  # fmt: skip

# Font, bank and program.
SAMPLES = {
    "thunder": ("GS", 2, 122), "stream": ("GS", 4, 122), "bubbles": ("GS", 5, 122), "songbird": ("GS", 3, 123),
    "creak": ("GS", 2, 124), "slam": ("GS", 3, 124), "chimes": ("GS", 5, 124), "tweet": ("GM", 0, 123),
}  # fmt: skip


@functools.cache
def _play(font, bank, program, notes, seconds):
    """Renders (start, end, key) notes."""
    events = [(start, "note_on", key) for start, _, key in notes] + [(end, "note_off", key) for _, end, key in notes]
    track = mido.MidiTrack()
    track.append(mido.Message("control_change", control=0, value=bank))
    track.append(mido.Message("program_change", program=program))
    now = 0
    for time, kind, key in sorted(events + [(seconds, "note_off", 0)]):
        tick = round(time * TICKS_PER_SECOND)
        track.append(mido.Message(kind, note=key, velocity=84, time=tick - now))
        now = tick
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "notes.mid", Path(folder) / "notes.raw"
        mido.MidiFile(tracks=[track]).save(midi)
        options = f"-niq -R0 -C0 -r{RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1".split()
        soundfont = f"/usr/share/sounds/sf2/FluidR3_{font}.sf2"
        subprocess.run(["fluidsynth", *options, "-F", raw, soundfont, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1)[: round(seconds * RATE)].astype(float)


def _key(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


def notes(_random, instrument, step, *chords, hold=0.7):
    played = [(n * step, n * step + hold, _key(note)) for n, chord in enumerate(chords) for note in chord.split("+")]
    return _play("GM", 0, PROGRAMS[instrument], tuple(played), len(chords) * step + hold + 0.6)


def sample(_random, seconds, name, note="C4"):
    return _play(*SAMPLES[name], ((0, seconds, _key(note)),), seconds)
