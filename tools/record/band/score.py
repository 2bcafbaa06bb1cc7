"""Reads a lead sheet: abc2midi gives the notes, the %% lines say who plays what."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import mido

from .harmony import Chord

# Each chord symbol becomes a change of this unused controller, so that abc2midi times it for us.
CHORD_MARKER = 102
CHORD_SYMBOL = r'"([^"]+)"'
GRID = 48  # divisions of a beat; abc2midi's events lie a tick off it


@dataclass(frozen=True)
class Note:
    start: float  # in beats, which are always quarter notes
    end: float
    pitch: int
    force: float = 1.0


@dataclass(frozen=True)
class Part:
    instrument: str
    level: float  # dB beside the tune
    bars: tuple  # counted from 0
    role: str
    details: tuple


@dataclass
class Score:
    tempo: float
    bar_beats: float
    bar_count: int
    voices: list  # the notes of the tune, then those of the counter-melody if there is one
    chords: list  # (beat, Chord) at each change
    parts: list
    swing: float  # where the off-beat eighth falls in its beat
    hall: float  # seconds of reverberation
    seconds: float | None  # the length of a tune that plays once; None for a loop
    warnings: list

    @property
    def beats(self):
        return self.bar_beats * self.bar_count

    def chord_at(self, beat):
        return [chord for start, chord in self.chords if start <= beat % self.beats + 1e-6][-1]


def read(path):
    text = path.read_text()

    def field(key, default=None):
        found = re.search(rf"^{key}\s*(\S+)", text, re.M)
        return found[1] if found else default

    sheet = re.sub(r"^%.*\n", "", text, flags=re.M)
    tracks, warnings = _run_abc2midi(re.sub(CHORD_SYMBOL, "", sheet))
    voices = [notes for notes, _ in tracks]
    chords = _read_chords(sheet)

    bar_beats = float(4 * Fraction(field("M:")))
    bar_count = int(max(voices[0][-1].end - 0.01, chords[-1][0]) // bar_beats) + 1
    unit, per_minute = field("Q:").split("=")
    return Score(
        tempo=float(4 * Fraction(unit)) * int(per_minute), bar_beats=bar_beats,
        bar_count=bar_count, voices=voices,
        chords=chords,
        parts=[_read_part(line, bar_count) for line in re.findall(r"^%%part (.+)", text, re.M)],
        swing=float(field("%%swing", 0.5)), hall=float(field("%%hall", 1.5)),
        seconds=float(field("%%once", 0)) or None, warnings=warnings)


def _read_chords(sheet):
    header, key, music = re.split(r"^(K:.*\n)", sheet, flags=re.M)
    symbols = re.findall(CHORD_SYMBOL, music)
    music = re.sub(CHORD_SYMBOL,
                   lambda found: f"[I:MIDI=control {CHORD_MARKER} {symbols.index(found[1])}]", music)
    # abc2midi sends a marker as soon as the note before it ends, so leave it no silence.
    unbroken = music.replace("z", "C").replace(".", "")
    tracks, _ = _run_abc2midi(header + key + unbroken)
    return [(beat, Chord.named(symbols[index])) for beat, index in tracks[0][1]]


def _run_abc2midi(text):
    """Returns the (notes, chord markers) of each voice, and the warnings."""
    with tempfile.TemporaryDirectory() as folder:
        abc, mid = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        abc.write_text(text)
        said = subprocess.run(["abc2midi", abc, "-o", mid], check=True, capture_output=True,
                              text=True).stdout
        midi = mido.MidiFile(mid)
    tracks = [_read_track(track, midi.ticks_per_beat) for track in midi.tracks]
    return [track for track in tracks if track[0]], re.findall(r"^(?:Warning|Error).*", said, re.M)


def _read_track(track, ticks_per_beat):
    notes, markers, sounding, ticks = [], [], {}, 0
    for event in track:
        ticks += event.time
        beat = round(ticks / ticks_per_beat * GRID) / GRID
        if event.type == "note_on":
            sounding[event.note] = beat
        elif event.type == "note_off":
            notes.append(Note(sounding.pop(event.note), beat, event.note))
        elif event.type == "control_change" and event.control == CHORD_MARKER:
            markers.append((beat, event.value))
    return notes, markers


def _read_part(line, bar_count):
    instrument, level, spans, role, *details = line.split()
    bars = []
    for span in spans.replace("all", f"1-{bar_count}").split(","):
        first, _, last = span.partition("-")
        bars += range(int(first) - 1, int(last or first))
    return Part(instrument, float(level), tuple(bars), role, tuple(details))
