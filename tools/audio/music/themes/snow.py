"""Snowland: a sleigh ride in C for glockenspiel and music box, with jingle bells and hooves."""

from score import Song

A = """
| e5:1 g5 c6 g5 | a5:3/2 g5:1/2 e5:2 | f5:1/2 g5 a5 c6 a5:1 f5:1 | g5:3 r:1 |
| e5:1 g5 c6 e6 | d6:1/2 c6 a5:1 e5:2 | f5:1 a5:1 b5:1 d6:1 | c6:3 r:1 |
"""
A_CHORDS = "| C | Am | F | G7 | C | Am | Dm7 G7 | C |"

B = """
| a5:1 a5 c6 a5 | g5:1 e5 c5:2 | f5:1 f5 a5 f5 | d5:1 g5 b5:2 |
| e5:1 g5 b5 e6 | c6:1 b5 a5:2 | f#5:1 a5 d6 c6 | b5:1 d6 g5 f5 |
"""
B_CHORDS = "| F | C | Dm | G | Em | Am | D7 | G7 |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS


def build():
    song = Song(tempo=132, beats_per_bar=4)
    glock = song.track("glockenspiel", program=9, volume=92, pan=60, velocity=72, reverb=60)
    box = song.track("music box", program=10, volume=90, pan=72, velocity=72, reverb=60)
    pizz = song.track("pizz", program=45, volume=84, pan=40, velocity=64)
    strings = song.track("strings", program=48, volume=56, pan=80, velocity=52, gate=1.0)
    bass = song.track("bass", program=32, volume=92, velocity=72)
    drums = song.drums(volume=70, velocity=56)

    glock.play(A).rest(32).play(A)
    box.rest(32).play(B).play(A, transpose=-12, velocity=-10)
    pizz.comp(CHORDS, "C:1/2. r C. r C. r C. r", center=62)
    strings.rest(32).comp(B_CHORDS, "C:4", center=60).rest(32)
    bass.comp(CHORDS, "R:1. r:1 F:1. r:1", center=43)
    bells = "| bell:1/2! bell bell bell bell! bell bell bell |"
    hooves = "| wb:1/2 lwb wb lwb wb lwb wb lwb |"
    drums.play(bells * 24)
    hoof = song.drums(volume=70, velocity=40)
    hoof.play(hooves * 24)
    return song.finish(24)
