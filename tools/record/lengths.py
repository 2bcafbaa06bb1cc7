"""Keeps assets/audio/lengths.txt, from which the game knows how long a mouth moves without decoding."""

import fcntl

from slots import AUDIO

PATH = AUDIO / "lengths.txt"
HEADER = "# How long each recording lasts, in story frames (20 a second). Written by tools/record/record.\n"


def update(makers, made):
    """Enters `made`, a list of (maker, name, frames). Each maker has a section, so that edits merge."""
    with open(PATH, "a+") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        file.seek(0)
        entries, section = {}, None
        for line in file.read().splitlines():
            if line.startswith("["):
                section = line.strip("[]")
            elif line and not line.startswith("#"):
                name, frames = line.split()
                entries[name] = (section, frames)
        entries.update({name: (maker, frames) for maker, name, frames in made})
        file.truncate(0)
        file.write(HEADER)
        for maker in makers:
            file.write(f"\n[{maker}]\n")
            file.writelines(f"{name} {frames}\n" for name, (by, frames) in sorted(entries.items()) if by == maker)
