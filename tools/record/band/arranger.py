"""Writes out one part's notes from the tune, its chords and the part's pattern."""

import math
from dataclasses import replace

from .harmony import at_or_above, nearest, pitch
from .instruments import DRUMS, RINGING
from .score import Note


def arrange(score, part):
    if part.role == "drum":
        return [Note(start, end, DRUMS[part.instrument], 1.0 if sign == "x" else 0.7)
                for start, end, sign in _steps(score, part.bars, part.details)]
    if part.role in ("tune", "second", "counter"):
        return _melody(score, part)
    return _figure(score, part)


def _melody(score, part):
    notes = score.voices[1 if part.role == "counter" else 0]
    if part.role == "second":
        notes = [replace(note, pitch=_second_voice(score, note)) for note in notes]
    shift = int(part.details[0]) if part.details else 0
    middle = sum(note.pitch for note in notes) / len(notes)

    def phrased(note):
        # A player leans on high notes and swells towards the middle of each four-bar phrase.
        arch = math.sin(math.pi * (note.start / score.bar_beats % 4) / 4)
        force = 0.92 + 0.1 * arch + 0.008 * (note.pitch - middle)
        return replace(note, pitch=note.pitch + shift, force=force)

    return [phrased(note) for note in notes if note.start // score.bar_beats in part.bars]


def _second_voice(score, note):
    """The chord note that lies most sweetly under a note of the tune."""
    tones = score.chord_at(note.start).tones
    return next(note.pitch - below for below in (3, 4, 8, 9, 5, 7, 6, 12, 10)
                if (note.pitch - below) % 12 in tones)


def _steps(score, bars, pattern):
    """The pattern laid over the bars, as [start, end, sign] for everything that sounds."""
    cycle = [bar.split() for bar in " ".join(pattern).split("|")]
    steps = []
    for count, bar in enumerate(bars):
        signs = cycle[count % len(cycle)]
        length = score.bar_beats / len(signs)
        for index, sign in enumerate(signs):
            start = bar * score.bar_beats + index * length
            if sign == "-":
                steps[-1][1] = start + length
            elif sign != ".":
                steps.append([start, start + length, sign])
    return steps


def _figure(score, part):
    floor = pitch(part.role)
    changes = [beat for beat, _ in score.chords] + [score.beats]
    notes = []
    for start, end, sign in _steps(score, part.bars, part.details):
        # What is held across a change of chord moves with it.
        cuts = [start] + [beat for beat in changes if start + 1e-6 < beat < end - 1e-6] + [end]
        for begin, finish in zip(cuts, cuts[1:]):
            previous = notes[-1].pitch if notes else floor + 5
            pitches = _pitches(score, sign, begin, finish, floor, previous)
            if part.instrument in RINGING and sign.isdigit():
                finish = min(beat for beat in changes if beat > finish - 1e-6)
            force = 1.0 if begin % score.bar_beats == 0 else 0.92 if begin % 1 == 0 else 0.84
            notes += [Note(begin, finish, each, force) for each in pitches]
    return notes


def _pitches(score, sign, start, end, floor, previous):
    chord = score.chord_at(start)
    ladder = chord.ladder(floor)
    root, third, fifth = chord.tones[:3]
    if sign.isdigit():
        return [ladder[int(sign) - 1]]
    if sign == "c":
        return ladder[:3]
    if sign == "g":
        return [_guide_note(score, start, end, ladder[:4], previous)]
    bass = at_or_above(chord.bass, floor)
    is_change = any(abs(beat - start) < 1e-6 for beat, _ in score.chords)
    if sign == "B" or is_change:  # a new chord always stands on its own bass note
        return [bass]
    if sign == "T":
        return [at_or_above(third if chord.bass != third else fifth, bass)]
    if sign == "F":
        return [at_or_above(fifth if chord.bass == root else root, floor)]
    if sign == "W":
        goal = at_or_above(score.chord_at(end).bass, floor)
        ways = [nearest(tone, goal) for tone in chord.tones]
        ways = [way for way in ways if way != goal and way >= floor - 2]
        return [min(ways, key=lambda way: abs(way - goal) + 4 * (way == previous))]
    raise ValueError(f"unknown pattern sign {sign!r}")


def _guide_note(score, start, end, choices, previous):
    """The next note of a slow inner line: a small step, neither doubling nor rubbing the tune."""
    def cost(choice):
        against = {0: 3, 1: 9, 11: 5, 2: 2, 10: 2}
        friction = sum(against.get((note.pitch - choice) % 12, 0)
                       * max(0, min(end, note.end) - max(start, note.start))
                       for note in score.voices[0]) / (end - start)
        return (abs(choice - previous) or 3) + 2 * friction

    return min(choices, key=cost)
