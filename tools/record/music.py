"""Records the tunes of assets/audio/music, whose README describes the scores.

Needs the packages abcmidi, fluidsynth, fluid-soundfont-gm, python3-mido, python3-numpy and
python3-scipy. Run on its own, it proofreads the scores.
"""

import sys
from pathlib import Path

from scipy.io import wavfile

from band import arranger, proofreader, score, studio
from slots import recordings

SCORES = Path(__file__).resolve().parents[2] / "assets" / "audio" / "music"

# A track sits at least 14 dB under the words, and a tune among the effects sits with the effects.
# The title, the map, the finale and the forest before it have hardly a word to make room for; the
# nursery, where little is said, is carried by its music more; the prince's visit talks throughout, so
# its music keeps back.
TRACK_LUFS, TUNE_LUFS = -30, -25
OWN_LUFS = {
    **dict.fromkeys(["welcome", "selection", "step10b"], -24),
    "ClimaxMusic": -23,
    "step5a": -25,
    **dict.fromkeys(["step9a", "step9b"], -32),
}


def names():
    """Every tune: the tracks, the finale's music and the tunes among the effects."""
    return sorted(path.stem for path in SCORES.glob("*.abc"))


def loudness(name):
    return OWN_LUFS.get(name, TRACK_LUFS if recordings()[name].is_track else TUNE_LUFS)


def make(name, wav_path):
    """Writes the tune as a stereo WAV, not yet mastered. A looping tune has no seam."""
    tune = score.read(SCORES / f"{name}.abc")
    played = [(part, arranger.arrange(tune, part)) for part in tune.parts]
    wavfile.write(wav_path, studio.RATE, studio.record(tune, played))


if __name__ == "__main__":
    remarks = [f"{name}: {remark}" for name in sys.argv[1:] or names()
               for remark in proofreader.remarks(score.read(SCORES / f"{name}.abc"))]
    sys.exit("\n".join(remarks) or None)
