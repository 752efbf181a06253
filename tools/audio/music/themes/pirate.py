"""Pirateland: a rolling sea shanty in D minor, 6/8, accordion and fiddle over a tuba."""

from score import Song

A = """
| a4:1/2 d5 d5 d5:1 e5:1/2 | f5:1 e5:1/2 d5:1 a4:1/2 | g4:1/2 c5 c5 c5:1 d5:1/2 |
| e5:1 d5:1/2 c5:1 g4:1/2 | a4:1/2 d5 e5 f5:1 g5:1/2 | a5:1 g5:1/2 f5:1 d5:1/2 |
| e5:1/2 f5 e5 c#5:1 a4:1/2 | d5:3/2 r:3/2 |
"""
A_CHORDS = "| Dm | Dm | C | C | Dm | Dm | A7 | Dm |"

B = """
| c5:1/2 f5 f5 f5:1 g5:1/2 | a5:1 g5:1/2 e5:1 c5:1/2 | d5:1/2 f5 a5 d6:1 c6:1/2 |
| a5:1 g5:1/2 e5:1 c#5:1/2 | f5:1/2 a5 c6 c6:1 a5:1/2 | g5:1 e5:1/2 c5:1 e5:1/2 |
| a5:1/2 g5 e5 c#5:1 a4:1/2 | d5:3/2 a4:1 r:1/2 |
"""
B_CHORDS = "| F | C | Dm | A7 | F | C | A7 | Dm |"

CHORDS = (A_CHORDS + B_CHORDS) * 2


def build():
    song = Song(tempo=144, beats_per_bar=3)
    accordion = song.track("accordion", program=21, volume=100, pan=56, velocity=82)
    fiddle = song.track("fiddle", program=40, volume=84, pan=78, velocity=72, gate=0.85)
    squeeze = song.track("squeezebox", program=23, volume=70, pan=36, velocity=58)
    choir = song.track("choir", program=52, volume=54, pan=64, velocity=54, gate=1.0)
    tuba = song.track("tuba", program=58, volume=96, velocity=76)
    drums = song.drums(volume=72, velocity=56)

    accordion.play(A + B + A + B)
    fiddle.rest(48).play(A + B, transpose=12, velocity=-6)
    squeeze.comp(CHORDS, "r:1/2 C. C. r C. C.", center=62)
    choir.rest(24).comp(B_CHORDS, "C:3", center=57).rest(24).comp(B_CHORDS, "C:3", center=57)
    tuba.comp(CHORDS, "R:3/2 F:3/2", center=40)
    drums.play("| k:1/2 tam? tam? s2+tam tam? tam? |" * 32)
    return song.finish(32)
