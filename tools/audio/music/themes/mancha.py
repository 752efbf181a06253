"""Don Quijote: Spanish guitar over the La Mancha plains, A minor with castanets and claps."""

from score import Song

A = """
| e5:1/2 f5 e5 d5 c5:1 b4:1/2 c5 | d5:1/2 c5 b4 a4 b4:2 | c5:1/2 b4 a4 g4 f4:2 |
| g#4:1/2 a4 b4 c5 b4:2 | a5:1/2 g#5 a5 b5 c6:1 b5:1/2 a5 | b5:1/2 a5 g5 f5 g5:2 |
| a5:1/2 g5 f5 e5 f5:1 e5:1/2 d5 | e5:1/2 f5 g#5 f5 e5:2 |
"""
A_CHORDS = "| Am | G | F | E | Am | G | F | E |"

B = """
| f5:1 a5:1/2 f5 d5:2 | e5:1 a5:1/2 e5 c5:2 | d5:1/2 e5 f5 g5 b5:2 | c6:1 g5:1/2 e5 c5:2 |
| a5:1/2 bb5 a5 g5 f5:2 | d5:1/2 e5 f5 a5 d6:2 | c6:1/2 b5 a5 g#5 b5:2 |
| g#5:1/2 f5 e5 d5 b4:1 g#4:1 |
"""
B_CHORDS = "| Dm | Am | G | C | F | Dm | E | E7 |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=112, beats_per_bar=4)
    guitar = song.track("guitar", program=24, volume=110, pan=58, velocity=86, reverb=60)
    violin = song.track("violin", program=40, volume=82, pan=76, velocity=70, gate=0.95)
    strum = song.track("rasgueado", program=24, volume=80, pan=38, velocity=62)
    bass = song.track("bass", program=32, volume=92, velocity=74)
    drums = song.drums(volume=70, velocity=52)

    guitar.play(A).play(B, transpose=-12).play(A)
    violin.rest(32).play(B).rest(32)
    strum.comp(CHORDS, "R:1 C:1/2. C:1/2. C:1/2 C:1/2. C:1.", center=57, strum=0.025)
    bass.comp(CHORDS, "R:1 r:1 F:1 r:1", center=40)
    palmas = "| cast:1/2 cast:1/4 cast cl:1/2 r:1/2 cast:1/2 cast:1/4 cast cl:1/2 r:1/2 |"
    drums.play(palmas * 24)
    return song.finish(24)
