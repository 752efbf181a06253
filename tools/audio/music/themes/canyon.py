"""Canyon: a galloping western tune in E minor, twangy guitar and harmonica."""

from score import Song

A = """
| e4:1/2 g4 b4:1 e5:2 | d5:1/2 e5 d5 b4 g4:2 | a4:1/2 c5 e5:1 a5:2 | g5:1/2 f#5 e5 d5 b4:2 |
| c5:1/2 e5 g5:1 e5:1 c5:1 | d5:1/2 f#5 a5:1 f#5:1 d5:1 | d#5:1/2 f#5 a5 f#5 b4:2 |
| e5:3 r:1 |
"""
A_CHORDS = "| Em | Em | Am | Em | C | D | B7 | Em |"

B = """
| b4:1 d5 g5:2 | a5:1/2 g5 f#5 e5 d5:2 | e5:1 g5 b5:2 | a5:1/2 g5 f#5 d#5 b4:2 |
| c5:1 e5 g5 c6 | b5:1/2 a5 g5 d5 b4:2 | a4:1 c5:1 b4:1 d#5:1 | e5:3 r:1 |
"""
B_CHORDS = "| G | D | Em | B7 | C | G | Am B7 | Em |"

CHORDS = A_CHORDS + B_CHORDS + A_CHORDS
GALLOP = "R:1/2 C:1/4. C. F:1/2 C:1/4. C. R:1/2 C:1/4. C. F:1/2 C:1/4. C."


def build():
    song = Song(tempo=112, beats_per_bar=4)
    lead = song.track("twang", program=27, volume=104, pan=58, velocity=84, reverb=70)
    harmonica = song.track("harmonica", program=22, volume=86, pan=72, velocity=74)
    rhythm = song.track("gallop", program=25, volume=78, pan=36, velocity=60)
    strings = song.track("strings", program=48, volume=54, pan=84, velocity=50, gate=1.0)
    bass = song.track("bass", program=32, volume=96, velocity=76)
    drums = song.drums(volume=66, velocity=50)

    lead.play(A).rest(32).play(A)
    harmonica.rest(32).play(B).rest(32)
    rhythm.comp(CHORDS, GALLOP, center=57)
    strings.comp(CHORDS, "C:4", center=60)
    bass.comp(CHORDS, "R:1 F:1 R:1 F:1", center=40)
    clop = "| k+wb:1/2 lwb:1/4 lwb wb:1/2 lwb:1/4 lwb k+wb:1/2 lwb:1/4 lwb wb:1/2 lwb:1/4 lwb |"
    drums.play(clop * 24)
    return song.finish(24)
