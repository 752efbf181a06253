"""Farm: a hoedown in G for fiddle, harmonica, banjo roll and boom-chick guitar."""

from score import Song

A = """
| g4:1/2 b4 d5 b4 g5 d5 b4 d5 | c5:1/2 b4 a4 g4 a4:1 b4:1/2 d5 | e5:1/2 g5 e5 c5 e5 g5 c6 g5 |
| b5:1/2 a5 g5 d5 b4:1 g4:1 | g4:1/2 b4 d5 g5 b5 g5 d5 b4 | d5:1/2 e5 d5 b4 g4:1 b4:1/2 d5 |
| a4:1/2 c5 f#5 a5 c6 a5 f#5 d5 | g5:1 d5:1/2 b4 g4:1 r:1 |
"""
A_CHORDS = "| G | G | C | G | G | G | D7 | G |"

B = """
| e5:1/2 g5 c6 e6 d6 c6 a5 g5 | b5:1/2 a5 g5 a5 b5:1 g5:1 | a5:1/2 f#5 d5 f#5 a5 d6 c6 a5 |
| b5:1/2 g5 d5 g5 b4:1 d5:1 | c6:1/2 b5 a5 g5 e5 g5 c6 e6 | d6:1/2 b5 g5 b5 d6:1 b5:1 |
| a5:1/2 g5 f#5 e5 d5 f#5 a5 c6 | b5:1 g5:1/2 d5 g4:1 d5:1 |
"""
B_CHORDS = "| C | G | D | G | C | G | D7 | G |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=144, beats_per_bar=4)
    fiddle = song.track("fiddle", program=40, volume=100, pan=54, velocity=80, gate=0.85)
    harp = song.track("harmonica", program=22, volume=88, pan=74, velocity=76, gate=0.9)
    banjo = song.track("banjo", program=105, volume=78, pan=90, velocity=62)
    guitar = song.track("guitar", program=25, volume=80, pan=36, velocity=62)
    bass = song.track("bass", program=32, volume=100, velocity=80)
    drums = song.drums(volume=70, velocity=54)

    fiddle.play(A).rest(32).play(A)
    harp.rest(32).play(B).rest(32)
    banjo.comp(CHORDS, "1:1/2. 2. 3. 1. 2. 3. 1. 3.", center=67)
    guitar.comp(CHORDS, "r:1 C:1. r:1 C:1.", center=60, strum=0.03)
    bass.comp(CHORDS, "R:1. r:1 F:1. r:1", center=43)
    groove = "| k:1/2 tam s+tam tam k tam s+tam tam |"
    drums.play(groove * 7 + "| k:1/2 tam s+tam tam k s s s |")
    drums.play(groove * 7 + "| k:1/2 tam s+tam tam k s s s |")
    drums.play(groove * 8)
    return song.finish(24)
