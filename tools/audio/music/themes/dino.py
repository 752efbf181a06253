"""Dino Land: marimba over jungle drums in D minor."""

from score import Song

A = """
| d5:1/2 f5 a5 f5 d5:1 a4:1 | e5:1/2 g5 c6 g5 e5:1 c5:1 | d5:1/2 f5 bb5 a5 g5 f5 d5:1 |
| e5:3/2 g5:1/2 e5:1 c5:1 | a5:1/2 a5 g5 f5 a5:1 d6:1 | c6:1/2 bb5 a5 g5 e5:1 c5:1 |
| d5:1/2 f5 bb5:1 c#5:1/2 e5 a5:1 | d5:3/2 a4:1/2 d5:1 r:1 |
"""
A_CHORDS = "| Dm | C | Bb | C | Dm | C | Bb A7 | Dm |"

B = """
| c6:1 a5:1/2 f5 c5:1 f5:1 | e5:1/2 g5 c6 e6 d6:1 c6:1 | bb5:1 g5:1/2 d5 bb4:1 d5:1 |
| f5:1/2 e5 d5 e5 f5:1 a5:1 | c6:1/2 d6 c6 a5 f5:1 a5:1 | g5:1/2 a5 g5 e5 c5:1 e5:1 |
| f5:1/2 g5 f5 d5 bb4:1 d5:1 | e5:1/2 c#5 e5 g5 a5:1 c#6:1 |
"""
B_CHORDS = "| F | C | Gm | Dm | F | C | Bb | A7 |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=112, beats_per_bar=4)
    marimba = song.track("marimba", program=12, volume=110, pan=60, velocity=84, reverb=50)
    flute = song.track("pan flute", program=75, volume=84, pan=72, velocity=72, gate=0.95)
    kalimba = song.track("kalimba", program=108, volume=74, pan=88, velocity=60)
    bass = song.track("bass", program=33, volume=96, velocity=78)
    drums = song.drums(volume=86, velocity=62, reverb=45)

    marimba.play(A).play(B).play(A, transpose=12, velocity=-8)
    flute.rest(64).play(A, transpose=-12)
    kalimba.comp(CHORDS, "1:1/2. 2. 3. 2. 1. 2. 3. 2.", center=67)
    bass.comp(CHORDS, "R:1. r:1/2 R:1/2. F:1. r:1/2 O:1/2.", center=40)
    groove = "| k+lt:1/2 sh hc lt+sh k+mt hc lc+sh lt |"
    fill = "| k+lt:1/2 sh hc lt+sh k+mt ht mt lt |"
    drums.play((groove * 3 + fill) * 6)
    return song.finish(24)
