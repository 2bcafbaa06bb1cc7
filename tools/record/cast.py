"""Who sounds how."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Voice:
    base: str  # The speech engine's voice that it is made from.
    brightness: float  # Scales the formants: above 1 is a smaller head.
    hertz: float  # The usual note.
    melody: float  # Scales how far the pitch moves.
    pace: float = 1
    quaver: float = 0  # An old voice's wobble, in semitones.
    hall: float = 0  # How much echo surrounds it.


@dataclass(frozen=True)
class Mood:
    semitones: float = 0
    melody: float = 1
    pace: float = 1
    hall: float = 0


CAST = {
    "narrator": Voice("woman", 1.02, 205, 1.7, 0.8),
    "nolie": Voice("woman", 1.19, 280, 1.4, 0.95),
    "liravel": Voice("woman", 1.09, 240, 1.4, 0.95),
    "jasmine": Voice("woman", 1.14, 258, 1.7, 1),
    "baby": Voice("woman", 1.5, 410, 1),
    "queen": Voice("woman", 1, 198, 1.3, 0.92),
    "maid": Voice("woman", 1.06, 222, 1.15, 1),
    "wicked_queen": Voice("woman", 0.93, 165, 1.9, 0.9),
    "witch": Voice("woman", 1.05, 180, 2.1, 0.92, quaver=0.9),
    "king": Voice("man", 0.96, 98, 1.35, 1),
    "prince": Voice("man", 1.08, 135, 1.3, 1.05),
    "huntsman": Voice("man", 1.01, 112, 1, 1.02),
    "guard": Voice("scotsman", 1, 130, 1.3, 0.92),
    "mirror": Voice("man", 0.9, 84, 0.9, 1, hall=0.16),
    "didudu": Voice("man", 1.24, 185, 1.6, 1.08),
    "vudaz": Voice("scotsman", 1.14, 158, 1.4, 0.95),
    "small_dwarf": Voice("man", 1.42, 260, 1.5),
    "big_dwarf": Voice("man", 1.08, 130, 1.5),
    "old_dwarf": Voice("man", 1.2, 175, 1.5, quaver=0.7),
    "moon": Voice("man", 1.05, 145, 1, hall=0.15),
    "sun": Voice("man", 1.02, 125, 1, hall=0.15),
    "tree": Voice("man", 0.9, 105, 1, hall=0.35),
}

MOODS = {
    "plain": Mood(),
    "excited": Mood(1.2, 1.2, 1.02),
    "gentle": Mood(-0.3, 0.95, 0.94),
    "sad": Mood(-1.2, 0.75, 0.92),
    "worried": Mood(1, 0.95, 1.02),
    "cross": Mood(1, 1.1, 1.02),
    "sly": Mood(-1, 1.1, 0.93),
    "calling": Mood(2.5, 0.95, 0.95, hall=0.06),
    "remembered": Mood(0, 1, 0.92, hall=0.25),
}
