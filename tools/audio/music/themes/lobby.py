"""Lobby: a bright, bouncy tune in F for piano, flute and pizzicato strings."""

from score import Song

A = """
| c5:1/2 f5 a5:1 g5:1/2 f5 c5:1 | d5:1/2 f5 a5 d6 c6:1 a5:1 | bb5:1/2 a5 g5 f5 d5:1 f5:1 |
| e5:1 g5:1/2 bb5 c6:2 | c5:1/2 f5 a5:1 g5:1/2 f5 c6:1 | d6:1/2 c6 a5 f5 d5:1 a5:1 |
| g5:1/2 a5 bb5 g5 e5:1 c5:1 | f5:3 r:1 |
"""
A_CHORDS = "| F | Dm | Bb | C7 | F | Dm | Gm7 C7 | F |"

B = """
| d6:3/2 c6:1/2 bb5:1 f5:1 | e5:1/2 f5 g5 a5 bb5:1 g5:1 | c6:3/2 a5:1/2 e5:1 a5:1 |
| f5:1/2 e5 d5 e5 f5:2 | bb5:3/2 a5:1/2 g5:1 d5:1 | c5:1/2 d5 e5 f5 g5:1 bb5:1 |
| a5:1 c#6 d6 a5 | g5:1/2 bb5 a5 g5 e5:1 c5:1 |
"""
B_CHORDS = "| Bb | C | Am | Dm | Gm | C7 | A7 Dm | Gm7 C7 |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=120, beats_per_bar=4)
    piano = song.track("piano", program=0, volume=105, pan=58, velocity=78)
    flute = song.track("flute", program=73, volume=92, pan=70, velocity=76, gate=0.95)
    glock = song.track("glock", program=9, volume=70, pan=80, velocity=64)
    pizz = song.track("pizz", program=45, volume=82, pan=40, velocity=64)
    bass = song.track("bass", program=32, volume=98, pan=64, velocity=76)
    drums = song.drums(volume=72, velocity=52)

    piano.play(A).rest(32).play(A)
    flute.rest(32).play(B).rest(32)
    glock.rest(64).play(A, transpose=12, velocity=-6)
    pizz.comp(CHORDS, "r:1 C:1. r:1 C:1.", center=64)
    bass.comp(CHORDS, "R:1. F:1. R:1. F:1/2. T:1/2.", center=43)
    groove = "| k+h:1/2 h rim+h h k+h h rim+h h |"
    drums.play(groove * 23 + "| k+h:1/2 h rim+h h k+h rim rim+h rim |")
    return song.finish(24)
