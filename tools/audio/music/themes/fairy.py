"""Fairyland: a celesta waltz in D over flowing harp and soft strings."""

from score import Song

A = """
| f#5:1 a5 d6 | c#6:2 b5:1 | a5:1 g5 e5 | f#5:3 |
| a5:1 f#5 a5 | d6:2 b5:1 | c#6:1 e6 c#6 | d6:2 r:1 |
"""
A_CHORDS = "| D | A7 | A7 | D | D | G | A7 | D |"

B = """
| d6:1 c#6 b5 | c#6:2 a5:1 | b5:1 a5 g5 | f#5:2 a5:1 |
| g5:1 b5 e6 | e6:2 c#6:1 | d6:1 b5 d6 | e6:1 c#6 a5 |
"""
B_CHORDS = "| Bm | F#m | G | D | Em | A7 | G | A7 |"

CHORDS = (A_CHORDS + B_CHORDS) * 2


def build():
    song = Song(tempo=138, beats_per_bar=3)
    celesta = song.track("celesta", program=8, volume=108, pan=60, velocity=84, reverb=70)
    flute = song.track("flute", program=73, volume=74, pan=76, velocity=66, gate=0.96)
    harp = song.track("harp", program=46, volume=92, pan=44, velocity=64, reverb=70)
    strings = song.track("strings", program=49, volume=62, pan=70, velocity=56, gate=1.0)
    bass = song.track("bass", program=45, volume=80, velocity=64)
    drums = song.drums(volume=58, velocity=46, reverb=80)

    celesta.play(A + B + A + B)
    flute.rest(48).play(A + B, transpose=-12)
    harp.comp(CHORDS, "1:1/2 2 3 4 3 2", center=64)
    strings.comp(CHORDS, "C:3", center=62)
    bass.comp(CHORDS, "R:1 r:2", center=43)
    drums.play("| tri:3 | r:3 |" * 16)
    return song.finish(32)
