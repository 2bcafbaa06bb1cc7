"""Plays each part on its own, then balances, seats and mixes the parts in a hall."""

import subprocess
import tempfile
from dataclasses import replace
from pathlib import Path

import mido
import numpy as np
from scipy import signal

from .instruments import DRUMS, HEAD_START, PROGRAMS

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TAIL_SECONDS = 4
TICKS_PER_SECOND = 960  # at MIDI's default tempo and resolution
VELOCITY = 78
SEATS = (-0.45, 0.45, -0.25, 0.3, -0.55, 0.55)  # left to right, for the accompanying parts


def record(score, played):
    """Mixes (part, notes) pairs into 16-bit stereo samples."""
    random = np.random.default_rng(1)
    length = round((score.seconds or score.beats * 60 / score.tempo) * RATE)
    room = length + TAIL_SECONDS * RATE
    dry, send = np.zeros((room, 2)), np.zeros((room, 2))
    for index, (part, notes) in enumerate(played):
        sound = _play(_perform(score, part, _evened(part.instrument, notes), random), room)
        is_bass = part.role != "drum" and np.median([note.pitch for note in notes]) < 50
        seat = 0 if is_bass or part.role == "tune" else SEATS[index % len(SEATS)]
        sound = _seated(sound, seat)
        sound *= 10 ** (part.level / 20) / _loudness(sound)
        dry += sound
        send += sound * (0.3 if is_bass else 1)

    wet = signal.fftconvolve(send, _hall(score.hall, random), axes=0)[:room]
    mix = _filtered(dry + wet * 0.2 * score.hall, 45, "highpass")
    # Speech is understood around 2.5 kHz, so the band plays a little softer there.
    mix -= 0.3 * signal.lfilter(*signal.iirpeak(2500, 0.8, RATE), mix, axis=0)
    mix, tail = mix[:length], mix[length:]
    if score.seconds:
        fade = RATE // 2
        mix[-fade:] *= np.cos(np.linspace(0, np.pi / 2, fade))[:, None] ** 2
    else:
        mix[:len(tail)] += tail  # the last bar rings on into the first
    return np.round(mix * 0.8 * 32767 / np.abs(mix).max()).astype(np.int16)


def _evened(instrument, notes):
    """Some samples are far softer than their neighbours: those notes are played harder."""
    pitches = sorted({note.pitch for note in notes})
    second = TICKS_PER_SECOND
    scale = [event for index, pitch in enumerate(pitches)
             for event in ((2 * index * second, pitch, VELOCITY), ((2 * index + 1) * second, pitch, 0))]
    sound = _play(_midi(instrument, scale), 2 * RATE * len(pitches))
    strength = sound.reshape(len(pitches), -1, 2)[:, :RATE // 3].std(axis=(1, 2))
    # A note's amplitude goes with the square of its velocity.
    boost = dict(zip(pitches, np.clip(np.sqrt(np.median(strength) / strength), 0.8, 1.5)))
    return [replace(note, force=note.force * boost[note.pitch]) for note in notes]


def _perform(score, part, notes, random):
    """The part as MIDI, with swing and a player's small unevenness."""
    def tick(beat, late=0.0):
        swung = beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, score.swing, 1))
        seconds = swung * 60 / score.tempo + late - HEAD_START.get(part.instrument, 0)
        return max(0, round(seconds * TICKS_PER_SECOND))

    events, next_strike = [], {}
    for note in sorted(notes, key=lambda note: -note.start):
        start = tick(note.start, random.uniform(0, 0.01))
        end = min(tick(note.end), next_strike.get(note.pitch, np.inf) - 12)
        next_strike[note.pitch] = start
        velocity = min(127, int(VELOCITY * note.force + random.uniform(-3, 3)))
        events += [(start, note.pitch, velocity), (max(end, start + 1), note.pitch, 0)]
    return _midi(part.instrument, events)


def _midi(instrument, events):
    """Events are (tick, pitch, velocity); velocity 0 ends a note."""
    channel, program = (9, 0) if instrument in DRUMS else (0, PROGRAMS[instrument])
    track = mido.MidiTrack([mido.Message("program_change", channel=channel, program=program)])
    now = 0
    for when, pitch, velocity in sorted(events):
        track.append(mido.Message("note_on", channel=channel, note=pitch, velocity=velocity,
                                  time=when - now))
        now = when
    track.append(mido.MetaMessage("end_of_track", time=TAIL_SECONDS * TICKS_PER_SECOND))
    return mido.MidiFile(tracks=[track])


def _play(midi, length):
    with tempfile.TemporaryDirectory() as folder:
        mid, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.save(mid)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw",
                        "-O", "float", "-o", "synth.dynamic-sample-loading=1",
                        "-o", "synth.default-soundfont=", "-F", raw, SOUNDFONT, mid],
                       check=True, capture_output=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2)[:length]
    return np.pad(sound, ((0, length - len(sound)), (0, 0)))


def _seated(sound, seat):
    """Narrowed, since some samples lean to one side, and moved to its seat."""
    middle = sound.mean(axis=1, keepdims=True)
    return (0.6 * middle + 0.4 * sound) * np.sqrt([1 - seat, 1 + seat])


def _loudness(sound):
    """How loud a part is while it plays, weighted roughly as the ear does."""
    heard = _filtered(sound, 60, "highpass")
    heard += 0.6 * _filtered(heard, 1500, "highpass", order=1)
    block = RATE * 2 // 5
    power = (heard[:len(heard) // block * block] ** 2).reshape(-1, block * 2).mean(axis=1)
    return np.sqrt(power[power > power.max() / 20].mean())


def _hall(seconds, random):
    """A stereo impulse response of unit energy whose treble dies first."""
    time = np.arange(int(seconds * RATE))[:, None] / RATE
    noise = _filtered(random.standard_normal((len(time), 2)), (180, 7000), "bandpass")
    dark = _filtered(noise, 2200, "lowpass")
    decay = 10 ** (-3 * time / seconds)
    response = (dark * decay + 0.5 * noise * decay ** 2) * np.clip((time - 0.015) / 0.02, 0, 1)
    return response / np.sqrt((response ** 2).sum(axis=0))


def _filtered(sound, hertz, kind, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), sound, axis=0)
