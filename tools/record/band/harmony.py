"""Chord symbols and their voicings. Pitches are MIDI numbers; pitch classes count from C."""

import re
from dataclasses import dataclass

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus": (0, 5, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
}


def pitch_class(name):
    return (LETTERS[name[0]] + name.count("#") - name.count("b")) % 12


def pitch(name):
    """The pitch of a name such as C4 (middle C) or Bb2."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(tone, floor):
    return floor + (tone - floor) % 12


def nearest(tone, around):
    return at_or_above(tone, around - 6)


@dataclass(frozen=True)
class Chord:
    tones: tuple  # pitch classes: root, third, fifth and perhaps one more
    bass: int

    @staticmethod
    def named(symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        tones = tuple((pitch_class(root) + step) % 12 for step in QUALITIES[quality])
        return Chord(tones, pitch_class(bass or root))

    def ladder(self, floor):
        """The chord's notes from `floor` upwards. A shared floor keeps voices moving by step.

        A four-note chord leaves its root to the bass, and so stays light.
        """
        tones = self.tones[-3:] if self.bass == self.tones[0] else self.tones[:3]
        return [note for note in range(floor, floor + 37) if note % 12 in tones]
