"""Text to speech. `speak` is all that the other tools know of the engines; better ones go in here."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100
HTS_MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
HTS_PACE = 0.9  # Left alone, it reads faster than the others.
NATURAL_HERTZ = {"woman": 175, "man": 100, "scotsman": 125}
FLITE_VOICES = {"man": "rms", "scotsman": "awb"}

# Our own names, by syllable, in the phones of the CMU dictionary; 1 marks the stress.
PRONUNCIATIONS = {
    "nolie": "n ow1 . l iy0",
    "liravel": "l ih1 . r ax0 . v eh1 l",
    "didudu": "d iy0 . d uw1 . d uw0",
    "vudaz": "v uw1 . d ae0 z",
}


def speak(words, base, hertz=None, pace=1):
    """`words` as floats at RATE, in the voice `base` (a key of NATURAL_HERTZ).

    `hertz` asks for a middle pitch; a voice may keep its own, as the man does. A `pace` above 1 is faster.
    """
    hertz = hertz or NATURAL_HERTZ[base]
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "speech.wav"
        if base in FLITE_VOICES:
            run_flite(words, FLITE_VOICES[base], hertz, pace, wav)
        else:
            run_hts(words, 12 * np.log2(hertz / NATURAL_HERTZ[base]), pace, wav)
        rate, samples = wavfile.read(wav)
    no_rumble = signal.butter(4, NATURAL_HERTZ[base] / 2, "highpass", fs=rate, output="sos")
    return signal.resample_poly(signal.sosfiltfilt(no_rumble, samples / 32768), RATE, rate)


def run_flite(words, voice, hertz, pace, wav):
    lexicon = wav.with_name("lexicon.txt")
    lexicon.write_text("".join(f"{word} : {phones.replace('. ', '')}\n" for word, phones in PRONUNCIATIONS.items()))
    settings = {"int_f0_target_mean": hertz, "int_f0_target_stddev": hertz * 0.13, "duration_stretch": 1 / pace}
    options = [part for name, value in settings.items() for part in ("--setf", f"{name}={value}")]
    subprocess.run(["flite", "-voice", voice, "-add_lex", lexicon, *options, "-t", words, "-o", wav], check=True)


def run_hts(words, semitones, pace, wav):
    """Festival reads the text; hts_engine makes the sound, as only it takes a pitch and a pace."""
    labels = wav.with_name("speech.lab")
    program = [
        "(voice_cmu_us_slt_arctic_hts)",
        *(festival_entry(word, phones) for word, phones in PRONUNCIATIONS.items()),
        "(defSynthType HTS utt)",
        f'(hts_dump_feats (utt.synth (Utterance Text "{words}")) hts_feats_list "{labels}")',
    ]
    subprocess.run(["festival", "--batch", *program], check=True)
    options = ["-fm", semitones, "-r", pace * HTS_PACE, "-b", 0.1, "-g", -9]
    subprocess.run(["hts_engine", "-m", HTS_MODEL, *map(str, options), "-ow", wav, labels], check=True)


def festival_entry(word, phones):
    syllables = (f"(({part.replace('0', '').replace('1', '')}) {int('1' in part)})" for part in phones.split(" . "))
    return f"(lex.add.entry '(\"{word}\" nil ({' '.join(syllables)})))"
