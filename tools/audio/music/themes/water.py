"""Water World: a slow, floating vibraphone tune in D over a warm pad and harp ripples."""

from score import Song

MELODY = """
| f#5:3/2 e5:1/2 c#5:2 | d5:1 f#5:1 a5:2 | b5:3/2 a5:1/2 f#5:2 | g5:1 e5:1 c#5:1 e5:1 |
| f#5:3/2 e5:1/2 a5:2 | c#6:1 a5:1 e5:2 | d6:3/2 b5:1/2 f#5:1 g5:1 | e5:4 |
| d5:1 f#5 b5 a5 | c#6:2 a5:2 | b5:1/2 a5 f#5:1 d5:1 f#5:1 | a5:3 r:1 |
| g5:1 b5 d6 e6 | c#6:1 a5 e5 c#5 | d5:1 f#5 b5:2 | a5:2 g5:1 e5:1 |
"""
CHORDS = """
| Dmaj7 | Bm7 | Gmaj7 | Em7 A7 | Dmaj7 | F#m7 | Gmaj7 | A7sus4 |
| Bm7 | F#m7 | Gmaj7 | Dmaj7 | Em7 | F#m7 | Gmaj7 | A7sus4 A7 |
"""


def build():
    song = Song(tempo=84, beats_per_bar=4, tail_beats=10)
    vibes = song.track("vibraphone", program=11, volume=104, pan=60, velocity=74, reverb=90)
    pad = song.track("pad", program=89, volume=70, pan=64, velocity=56, gate=1.0, reverb=90)
    harp = song.track("harp", program=46, volume=70, pan=84, velocity=50, reverb=90)
    bass = song.track("bass", program=35, volume=84, velocity=64)
    drums = song.drums(volume=50, velocity=40, reverb=90)

    vibes.play(MELODY)
    pad.comp(CHORDS, "C:4", center=60)
    harp.comp(CHORDS, "1:1/2 2 3 4 5 4 3 2", center=70)
    bass.comp(CHORDS, "R:2 F:2", center=40)
    drums.play("| sh:1/2? sh sh? sh sh? sh sh? sh |" * 16)
    return song.finish(16)
