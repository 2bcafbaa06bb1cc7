"""Reads assets/audio/script.txt and voices.txt."""

import re
from dataclasses import dataclass

from slots import AUDIO, FRAMES_PER_SECOND


@dataclass(frozen=True)
class Line:
    name: str
    speaker: str
    mood: str
    seconds: float  # The longest that it may last.
    text: str  # The words, or the recipe of a wordless voice.


def read(file_name):
    lines = {}
    for row in (AUDIO / file_name).read_text().splitlines():
        if row.strip() and not row.startswith("#"):
            name, who, frames, text = (column.strip() for column in row.split("|"))
            speaker, _, mood = who.partition(" ")
            lines[name] = Line(name, speaker, mood or "plain", int(frames) / FRAMES_PER_SECOND, text)
    return lines


def spoken():
    return read("script.txt")


def wordless():
    return read("voices.txt")


def steps():
    """The story step in which each spoken line is heard; 0 for the title and the cries of every step."""
    found, step = {}, 0
    for row in (AUDIO / "script.txt").read_text().splitlines():
        if heading := re.match(r"# Step (\d+):", row):
            step = int(heading.group(1))
        elif row.strip() and not row.startswith("#"):
            found[row.split("|")[0].strip()] = step
    return found
