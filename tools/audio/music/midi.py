"""A tiny Standard MIDI File (format 1) writer: just what the room themes need."""

import struct

TICKS_PER_BEAT = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def _chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def _track_bytes(events, end_tick):
    # events: (tick, order, bytes); order puts note-offs before note-ons on the same tick so a
    # repeated note is not cut by its own release.
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, raw in events:
        data += _varlen(tick - now) + raw
        now = tick
    data += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return bytes(data)


def write(path, song):
    """Writes song (see score.Song) to path. The end-of-track marks sit after the song's length
    plus its tail, so the renderer keeps going while the last notes ring out."""
    end_tick = round((song.length_beats + song.tail_beats) * TICKS_PER_BEAT)
    tempo_us = round(60_000_000 / song.tempo)
    conductor = [
        (0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04" + bytes([song.beats_per_bar, 2, 24, 8])),
    ]
    chunks = [_track_bytes(conductor, end_tick)]
    for track in song.tracks:
        ch = track.channel
        events = [
            (0, 0, bytes([0xB0 | ch, 7, track.volume])),
            (0, 0, bytes([0xB0 | ch, 10, track.pan])),
            (0, 0, bytes([0xB0 | ch, 91, track.reverb])),
            (0, 0, bytes([0xB0 | ch, 93, track.chorus])),
        ]
        if ch != 9:
            events.append((0, 0, bytes([0xC0 | ch, track.program])))
        for note in track.notes:
            on = round(note.start * TICKS_PER_BEAT)
            off = max(on + 1, round((note.start + note.length) * TICKS_PER_BEAT))
            vel = max(1, min(127, note.velocity))
            events.append((on, 2, bytes([0x90 | ch, note.pitch, vel])))
            events.append((off, 1, bytes([0x80 | ch, note.pitch, 0])))
        chunks.append(_track_bytes(events, end_tick))
    header = struct.pack(">HHH", 1, len(chunks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(_chunk(b"MThd", header))
        for data in chunks:
            f.write(_chunk(b"MTrk", data))
