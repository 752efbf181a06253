"""Music as text: a small note language, chord symbols and accompaniment patterns.

Notes:   c4 (middle C), f#5, bb3; chords join notes with '+': c4+e4+g4; 'r' is a rest and
         '_' holds whatever sounded last. ':d' sets the length in beats (1, 1/2, 3/2, 0.25)
         and sticks until changed. A trailing '!' accents, '?' softens, '.' plays staccato.
Bars:    '|' checks that the notes since the last '|' fill exactly one bar, which catches
         most typing slips in a long tune.
Drums:   names instead of pitches (k kick, s snare, h hat, ...; see DRUMS), joined with '+'.
Chords:  'G', 'Em', 'D7', 'Cmaj7', 'F#m7b5', 'Gsus4', 'C/G'; bars split by '|', chords in a
         bar share it equally unless given ':beats'; '%' repeats the previous bar.
Comping: a one-bar pattern over the chords: R root (or slash bass), F fifth, T third, each
         nearest the centre, O root an octave up, 1..5 the voiced tones from the bottom, C the
         whole chord, r rest.
"""

import re

from midi import write as write_midi

NOTE_RE = re.compile(r"^([a-g])(#|b)?(-?\d)$")
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}

DRUMS = {
    "k": 36, "rim": 37, "s": 38, "cl": 39, "s2": 40, "lt": 45, "h": 42, "ph": 44, "o": 46,
    "mt": 47, "ht": 50, "cr": 49, "rd": 51, "tam": 54, "cow": 56, "hb": 60, "lb": 61,
    "mhc": 62, "hc": 63, "lc": 64, "htim": 65, "ltim": 66, "cab": 69, "mar": 70, "wh": 71,
    "gu": 73, "clv": 75, "wb": 76, "lwb": 77, "mtri": 80, "tri": 81, "sh": 82, "bell": 83,
    "cast": 85, "sur": 86, "tk": 41,
}

CHORD_RE = re.compile(r"^([A-G])(#|b)?(maj7|maj9|m7b5|m7|m6|m9|madd9|m|dim7|dim|aug|sus2|sus4|"
                      r"add9|69|6|7sus4|7|9)?(?:/([A-G])(#|b)?)?$")
QUALITY = {
    None: (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "maj9": (0, 4, 7, 11, 14), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9),
    "m7b5": (0, 3, 6, 10), "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "69": (0, 4, 7, 9, 14),
    "7sus4": (0, 5, 7, 10),
}


def pitch(name):
    m = NOTE_RE.match(name)
    if not m:
        raise ValueError(f"not a note: {name!r}")
    letter, acc, octave = m.groups()
    value = SEMITONE[letter] + {"#": 1, "b": -1, None: 0}[acc]
    return 12 * (int(octave) + 1) + value


def duration(text):
    if "/" in text:
        a, b = text.split("/")
        return float(a) / float(b)
    return float(text)


def _split(token):
    """'c4+e4:1/2!' -> ('c4+e4', 0.5 or None, flags)."""
    flags = ""
    while token and token[-1] in "!?.":
        flags += token[-1]
        token = token[:-1]
    dur = None
    if ":" in token:
        token, d = token.split(":", 1)
        dur = duration(d)
    return token, dur, flags


class Note:
    __slots__ = ("start", "length", "pitch", "velocity")

    def __init__(self, start, length, pitch_, velocity):
        self.start, self.length, self.pitch, self.velocity = start, length, pitch_, velocity


class Chord:
    def __init__(self, symbol):
        m = CHORD_RE.match(symbol)
        if not m:
            raise ValueError(f"not a chord: {symbol!r}")
        root, acc, quality, bass, bass_acc = m.groups()
        off = {"#": 1, "b": -1, None: 0}
        self.root = (SEMITONE[root.lower()] + off[acc]) % 12
        self.intervals = QUALITY[quality]
        self.bass = self.root if bass is None else (SEMITONE[bass.lower()] + off[bass_acc]) % 12

    def voicing(self, center):
        """The chord's tones each in the octave nearest center, low to high: a close, even
        voicing that moves little from chord to chord."""
        out = set()
        for iv in self.intervals:
            pc = (self.root + iv) % 12
            p = center - 6 + (pc - (center - 6)) % 12
            out.add(p)
        out = sorted(out)
        # A semitone inside a close voicing (the major seventh against the root) sounds
        # muddy; dropping the lower tone an octave opens it up and keeps it under the tune.
        for i in range(1, len(out)):
            if out[i] - out[i - 1] == 1:
                out[i - 1] -= 12
        return sorted(out)


def parse_chords(text, beats_per_bar):
    """'| G | C D | % |' -> [(start_beat, length, Chord)]."""
    out = []
    bar_start = 0.0
    previous = None
    for bar in [b.split() for b in text.split("|") if b.strip()]:
        if bar == ["%"]:
            bar = previous
        previous = bar
        items = []
        for sym in bar:
            if ":" in sym:
                s, d = sym.split(":")
                items.append((s, duration(d)))
            else:
                items.append((sym, None))
        fixed = sum(d for _, d in items if d is not None)
        free = [i for i in items if i[1] is None]
        share = (beats_per_bar - fixed) / len(free) if free else 0
        t = bar_start
        for sym, d in items:
            d = share if d is None else d
            out.append((t, d, Chord(sym)))
            t += d
        if abs(t - bar_start - beats_per_bar) > 1e-6:
            raise ValueError(f"chord bar {bar} does not fill {beats_per_bar} beats")
        bar_start += beats_per_bar
    return out


class Track:
    def __init__(self, song, name, channel, program, volume, pan, reverb, chorus, velocity, gate):
        self.song = song
        self.name = name
        self.channel, self.program = channel, program
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.velocity, self.gate = velocity, gate
        self.notes = []
        self.pos = 0.0

    def _accent(self, t):
        beat = t % self.song.beats_per_bar
        if abs(beat) < 1e-6:
            return 8
        if abs(beat - round(beat)) < 1e-6:
            return 3
        return 0

    def _velocity(self, t, flags, extra=0):
        v = self.velocity + self._accent(t) + extra
        if "!" in flags:
            v += 16
        if "?" in flags:
            v -= 18
        return v

    def play(self, text, transpose=0, dur=1.0, velocity=0):
        """Appends a line of notes at the track's cursor."""
        bar_mark = self.pos
        last = []
        bpb = self.song.beats_per_bar
        for token in text.replace("|", " | ").split():
            if token == "|":
                if abs(self.pos - bar_mark) > 1e-6 and abs(self.pos - bar_mark - bpb) > 1e-6:
                    raise ValueError(
                        f"{self.name}: bar ending at beat {self.pos} holds "
                        f"{self.pos - bar_mark} beats, not {bpb}: ...{text[:60]}")
                bar_mark = self.pos
                continue
            body, d, flags = _split(token)
            if d is not None:
                dur = d
            gate = 0.45 if "." in flags else self.gate
            if body == "r":
                last = []
            elif body == "_":
                for n in last:
                    n.length += dur
            else:
                last = []
                for piece in body.split("+"):
                    p = DRUMS[piece] if self.channel == 9 else pitch(piece) + transpose
                    n = Note(self.pos, dur * gate, p, self._velocity(self.pos, flags, velocity))
                    self.notes.append(n)
                    last.append(n)
            self.pos += dur
        return self

    def rest(self, beats):
        self.pos += beats
        return self

    def comp(self, chords, pattern, center=60, strum=0.0, transpose=0, velocity=0):
        """Plays pattern (one bar) over every bar of the chord chart at the cursor."""
        bpb = self.song.beats_per_bar
        steps = []
        t, dur = 0.0, 1.0
        for token in pattern.split():
            body, d, flags = _split(token)
            if d is not None:
                dur = d
            steps.append((t, dur, body, flags))
            t += dur
        if abs(t - bpb) > 1e-6:
            raise ValueError(f"{self.name}: pattern {pattern!r} is {t} beats, not {bpb}")
        chart = parse_chords(chords, bpb)
        bars = round(sum(c[1] for c in chart) / bpb)
        base = self.pos
        last = []
        for bar in range(bars):
            for t, d, body, flags in steps:
                if body == "r":
                    last = []
                    continue
                if body == "_":
                    for n in last:
                        n.length += d
                    continue
                # A step that outlasts its chord is played again on the next one, so a held
                # pad never sounds the old chord over the new.
                at, end = bar * bpb + t, bar * bpb + t + d
                while at < end - 1e-6:
                    c_start, c_len, chord = next(
                        c for c in chart if c[0] <= at + 1e-6 < c[0] + c[1])
                    seg = min(end, c_start + c_len) - at
                    last = self._strike(body, flags, chord, base + at, seg, center, strum,
                                        transpose, velocity)
                    at += seg
        self.pos = base + bars * bpb
        return self

    def _strike(self, body, flags, chord, start, length, center, strum, transpose, velocity):
        gate = 0.45 if "." in flags else self.gate
        struck = []
        for i, p in enumerate(self._comp_pitches(body, chord, center)):
            n = Note(start + i * strum, length * gate - i * strum, p + transpose,
                     self._velocity(start, flags, velocity - 2 * i))
            self.notes.append(n)
            struck.append(n)
        return struck

    @staticmethod
    def _comp_pitches(body, chord, center):
        def near(pc):
            return center - 6 + (pc - (center - 6)) % 12

        out = []
        for piece in body.split("+"):
            if piece == "R":
                out.append(near(chord.bass))
            elif piece == "F":
                out.append(near(chord.root + chord.intervals[2]))
            elif piece == "T":
                out.append(near(chord.root + chord.intervals[1]))
            elif piece == "O":
                out.append(near(chord.bass) + 12)
            elif piece == "C":
                out.extend(chord.voicing(center))
            elif piece.isdigit():
                voiced = chord.voicing(center)
                i = int(piece) - 1
                out.append(voiced[i % len(voiced)] + 12 * (i // len(voiced)))
            else:
                raise ValueError(f"bad comping step {piece!r}")
        return out


class Song:
    def __init__(self, tempo, beats_per_bar=4, tail_beats=8):
        self.tempo = tempo
        self.beats_per_bar = beats_per_bar
        self.tail_beats = tail_beats
        self.tracks = []
        self.length_beats = 0.0

    def track(self, name, program, volume=100, pan=64, reverb=40, chorus=0, velocity=80,
              gate=0.92):
        channel = len([t for t in self.tracks if t.channel != 9])
        if channel >= 9:
            channel += 1
        t = Track(self, name, channel, program, volume, pan, reverb, chorus, velocity, gate)
        self.tracks.append(t)
        return t

    def drums(self, volume=100, pan=64, reverb=30, velocity=80):
        t = Track(self, "drums", 9, 0, volume, pan, reverb, 0, velocity, 0.5)
        self.tracks.append(t)
        return t

    @property
    def seconds(self):
        return self.length_beats * 60.0 / self.tempo

    def finish(self, bars, breath=0.5):
        """Fixes the loop length and checks that every track lines up with it. Every note
        stops breath beats before the end, so the loop's last moment holds only dying tails
        and its seam sits near silence."""
        self.length_beats = bars * self.beats_per_bar
        stop = self.length_beats - breath
        for t in self.tracks:
            if abs(t.pos - self.length_beats) > 1e-6:
                raise ValueError(f"track {t.name} ends at beat {t.pos}, the song at "
                                 f"{self.length_beats}")
            t.notes = [n for n in t.notes if n.start < stop - 1e-6]
            for n in t.notes:
                n.length = min(n.length, stop - n.start)
        return self

    def write(self, path):
        write_midi(path, self)
