"""Circus: a chromatic calliope march in C with organ oom-pah, tuba and snare."""

from score import Song

A = """
| e5:1/2 d#5 e5 g5 c6:1 e5:1 | d#5:1/2 e5 g5 e5 c5:2 | d5:1/2 c#5 d5 f5 b5:1 d5:1 |
| c#5:1/2 d5 f5 d5 b4:2 | g5:1/2 f#5 g5 a5 b5:1 g5:1 | f5:1/2 e5 f5 g5 a5:1 b5:1 |
| c6:1 g5:1 e5:1 g5:1 | c6:2 r:2 |
"""
A_CHORDS = "| C | C | G7 | G7 | G7 | G7 | C | C |"

B = """
| a5:1 a5:1/2 g5 f5:1 c5:1 | f5:1/2 g5 a5 bb5 c6:2 | g5:1 g5:1/2 f5 e5:1 c5:1 |
| e5:1/2 f5 g5 a5 g5:2 | f#5:1/2 g5 a5 f#5 d5:1 c6:1 | b5:1/2 a5 g5 f5 d5:2 |
| e5:1 c5:1 g5:1 e5:1 | g5:1/2 f5 e5 d5 c5 b4 c5 d5 |
"""
B_CHORDS = "| F | F | C | C | D7 | G7 | C | G7 |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=132, beats_per_bar=4)
    calliope = song.track("calliope", program=82, volume=96, pan=60, velocity=80, gate=0.8)
    glock = song.track("glock", program=9, volume=66, pan=80, velocity=60)
    organ = song.track("organ", program=16, volume=78, pan=44, velocity=64)
    tuba = song.track("tuba", program=58, volume=100, velocity=80)
    drums = song.drums(volume=70, velocity=54)

    calliope.play(A + B + A)
    glock.rest(32).play(B).rest(32)
    organ.comp(CHORDS, "r:1 C:1. r:1 C:1.", center=64)
    tuba.comp(CHORDS, "R:1. r:1 F:1. r:1", center=40)
    march = "| k:1 s:1/2 s k:1 s:1/2 s |"
    drums.play(("| cr+k:1 s:1/2 s k:1 s:1/2 s |" + march * 7) * 3)
    return song.finish(24)
