"""Every recording that the game plays, read from its slot tables."""

import re
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
AUDIO = ROOT / "assets" / "audio"
RECORDINGS = AUDIO / "recordings"
FRAMES_PER_SECOND = 20

ROW = re.compile(r'^(?:EFFECT|MUSIC)\(\s*\d+,\s*\w+,\s*([\d.]+), (once|loop), "(\w+)"\)', re.MULTILINE)


@dataclass(frozen=True)
class Recording:
    name: str
    path: Path
    gain: float
    loops: bool
    is_track: bool


def recordings():
    """The recordings by name. One that serves two slots is described by the first, the louder of them."""
    found = {"ClimaxMusic": Recording("ClimaxMusic", RECORDINGS / "ClimaxMusic.mp3", 1, False, True)}
    for table, folder in (("effect_slots.inc", "effects"), ("music_slots.inc", "music")):
        for gain, repeat, name in ROW.findall((ROOT / "src" / "sound" / table).read_text()):
            path = RECORDINGS / folder / f"{name}.ogg"
            found.setdefault(name, Recording(name, path, float(gain), repeat == "loop", folder == "music"))
    return found
