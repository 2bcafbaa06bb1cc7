"""The band's instruments, as General MIDI knows them."""

PROGRAMS = {
    "piano": 0, "electric_piano": 4, "harpsichord": 6, "celesta": 8, "glockenspiel": 9,
    "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "dulcimer": 15, "accordion": 21, "harmonica": 22, "guitar": 24, "steel_guitar": 25,
    "jazz_guitar": 26, "bass": 32, "viola": 41, "cello": 42, "contrabass": 43,
    "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow_strings": 49,
    "choir": 52, "oohs": 53, "trumpet": 56, "trombone": 57, "tuba": 58, "muted_trumpet": 59,
    "horn": 60, "oboe": 68, "english_horn": 69, "bassoon": 70, "clarinet": 71, "piccolo": 72,
    "flute": 73, "recorder": 74, "pan_flute": 75, "whistle": 78, "ocarina": 79, "calliope": 82,
    "warm_pad": 89, "banjo": 105, "kalimba": 108, "steel_drum": 114,
}

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "cymbal": 49, "ride": 51,
    "tambourine": 54, "bongo": 60, "conga": 63, "claves": 75, "woodblock": 76,
    "low_woodblock": 77, "triangle": 81, "shaker": 82, "sleigh_bells": 83, "castanets": 85,
}

# Their broken chords ring on until the harmony changes.
RINGING = {"piano", "electric_piano", "celesta", "music_box", "vibraphone", "guitar",
           "steel_guitar", "harp", "glockenspiel", "dulcimer", "kalimba"}

# Seconds by which a slow-speaking instrument starts early, to be heard on the beat.
HEAD_START = {"cello": 0.08, "contrabass": 0.05, "slow_strings": 0.1, "choir": 0.1,
              "warm_pad": 0.1, "tremolo": 0.05, "strings": 0.03, "horn": 0.03, "oohs": 0.03,
              "viola": 0.05, "pizzicato": 0.02}
