"""Reads the recipes. Their language is described in assets/audio/effects/README.md."""

import functools
import re
from dataclasses import dataclass, field

from slots import AUDIO


@dataclass
class Layer:
    when: str
    decibels: float
    source: str
    arguments: list
    options: dict


@dataclass
class Recipe:
    seconds: float
    lufs: float = -25
    room: float = 0.08
    layers: list = field(default_factory=list)


def _value(word):
    """A number, a list of numbers, or the word itself."""
    if not re.fullmatch(r"[-\d.,]+", word):
        return word
    numbers = [float(number) for number in word.split(",")]
    return numbers if len(numbers) > 1 else numbers[0]


@functools.cache
def recipes():
    found = {}
    for path in sorted((AUDIO / "effects").glob("*.txt")):
        for line in path.read_text().splitlines():
            words = re.sub(r"(^|\s)#.*", "", line).split()
            plain = [word for word in words if "=" not in word]
            options = {key: _value(value) for key, value in (word.split("=") for word in words if "=" in word)}
            if not words:
                continue
            if line[0].isspace():
                when, decibels, source, *arguments = plain
                recipe.layers.append(Layer(when, float(decibels), source, list(map(_value, arguments)), options))
            elif plain[0] in found:
                raise ValueError(f"{path.name}: there is already a recipe for {plain[0]}")
            else:
                recipe = found[plain[0]] = Recipe(float(plain[1]), **options)
    return found
