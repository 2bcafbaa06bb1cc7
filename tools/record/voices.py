"""Makes every human voice: the lines of assets/audio/script.txt and the wordless voices of voices.txt."""

import zlib

import numpy as np
from scipy.io import wavfile

import acting
import gestures
import script
from cast import CAST
from crowds import CROWDS
from speech_engine import RATE
from takes import in_hall

# The words stand about 10 dB over what plays between them, and every step comes to about -18 LUFS.
# A step that talks little is carried by its music and its effects, so its words are louder; one
# that talks throughout is carried by its words. Step 0 is the title and the cries of every step.
SPEECH_LUFS = {0: -12, 1: -15.5, 2: -13, 3: -12.5, 4: -14, 5: -11, 6: -14, 7: -14, 8: -14.5, 9: -16, 10: -13}
WORDLESS_LUFS = -24

# What repeats, nags or is mere breath stays in the background, and so do the cries heard between the
# many words of the prince's visit.
QUIETER_LUFS = {
    -26: "laugh watch tensed lvwatch didudutense vudaztense j_tense noliewait noliewait2 babysobbing",
    -27: "sob shivering babycry morepain blow shhh hm_shock wq_angry wq_angry_shout",
    -30: "babydrink",
    -35: "sleep crowdambience",
}
# Nobody speaks in the finale's forest, so its voices need not make room.
LOUDER_LUFS = {-19: "climaxbreathe climaxscare climaxshiver climaxhaha climaxscream"}


def names():
    return [*script.spoken(), *script.wordless()]


def loudness(name):
    if name in script.spoken():
        return SPEECH_LUFS[script.steps()[name]]
    levels = {**QUIETER_LUFS, **LOUDER_LUFS}
    return next((lufs for lufs, chosen in levels.items() if name in chosen.split()), WORDLESS_LUFS)


def wordless_take(line):
    random = np.random.default_rng(zlib.crc32(line.name.encode()))  # The same take every time.
    if line.speaker == "children":
        return CROWDS[line.text](line.seconds, random)
    voice = CAST[line.speaker]
    take = gestures.perform(voice, line.text, random)
    spare = line.seconds - len(take) / RATE
    if spare < 0:
        raise ValueError(f"'{line.text}' does not fit its frames")
    return in_hall(take, voice.hall, min(spare, 0.6)) if voice.hall else take


def make(name, wav_path):
    spoken = script.spoken()
    take = acting.perform(spoken[name]) if name in spoken else wordless_take(script.wordless()[name])
    wavfile.write(wav_path, RATE, (0.8 * take / np.abs(take).max()).astype(np.float32))
