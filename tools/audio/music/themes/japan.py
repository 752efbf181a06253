"""Japan: a calm five-note (A B C E F) air for shakuhachi-like flute over koto and taiko."""

from score import Song

MELODY = """
| e5:2 f5:1 e5:1/2 c5:1/2 | b4:1 c5:1/2 b4:1/2 a4:2 | c5:1 e5:1 f5:2 | e5:3 r:1 |
| a5:2 f5:1 e5:1 | f5:1/2 e5:1/2 c5:1 e5:2 | b4:3/2 c5:1/2 b4:1 e4:1 | a4:3 r:1 |
| c5:1 e5:1 a5:2 | b5:1 a5:1/2 f5:1/2 e5:2 | c5:1/2 e5:1/2 a5:1 c6:2 | b5:2 a5:1 e5:1 |
| f5:3/2 e5:1/2 c5:1 e5:1 | b4:2 e5:2 | f5:1 e5:1 c5:1 b4:1 | a4:3 r:1 |
"""
CHORDS = """
| Am | Am | Fmaj7 | Esus4 | Am | Fmaj7 | Esus4 | Am |
| Fmaj7 | Fmaj7 | Am | Asus2 | Fmaj7 | Esus4 | Fmaj7 | Esus4 |
"""


def build():
    song = Song(tempo=80, beats_per_bar=4, tail_beats=8)
    flute = song.track("shakuhachi", program=77, volume=100, pan=60, velocity=78, gate=0.97,
                       reverb=80)
    koto = song.track("koto", program=107, volume=98, pan=74, velocity=66, reverb=70)
    shamisen = song.track("shamisen", program=106, volume=70, pan=40, velocity=58)
    taiko = song.track("taiko", program=116, volume=78, pan=64, velocity=60, reverb=60)

    flute.play(MELODY)
    koto.comp(CHORDS, "R:1/2 1 2 3 O:1 3:1/2 2", center=64)
    shamisen.comp(CHORDS, "r:1 R:1/2. F:1/2. r:1 O:1/2. F:1/2.", center=52)
    taiko.play("| a2:1! r:1/2 a2:1/2? r:1 a2:1/2? a2:1/2? |" * 16)
    return song.finish(16)
