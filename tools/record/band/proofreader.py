"""Finds the slips that creep into a score: wrong bar lengths, gaps and sour notes."""

import math


def remarks(score):
    yield from score.warnings
    for voice in score.voices[1:]:
        if math.ceil(voice[-1].end / score.bar_beats) != score.bar_count:
            yield "the counter-melody does not end with the tune"

    led = {bar for part in score.parts if part.role == "tune" for bar in part.bars}
    for bar in sorted({int(note.start // score.bar_beats) for note in score.voices[0]} - led):
        yield f"bar {bar + 1}: nobody plays the tune"
    for part in score.parts:
        if max(part.bars) >= score.bar_count:
            yield f"the {part.instrument} plays past the end"

    changes = {beat for beat, _ in score.chords}
    # abc2midi takes a first bar of any length for an upbeat; then every chord is out of step.
    if any(beat % 0.5 for beat in changes) or sum(
            beat % score.bar_beats == 0 for beat in changes) < len(changes) / 2:
        yield "the chords do not change with the bars"
    for note in (note for voice in score.voices for note in voice):
        tones = score.chord_at(note.start).tones
        rubs = note.pitch % 12 not in tones and any(
            (note.pitch - tone) % 12 in (1, 11) for tone in tones)
        is_strong = note.start in changes or note.start % score.bar_beats == 0
        if rubs and note.end - note.start > (0.5 if is_strong else 1):
            bar, beat = divmod(note.start, score.bar_beats)
            yield f"bar {bar + 1:g}, beat {beat + 1:g}: a note rubs against the chord"
