#!/usr/bin/env python3
"""Writes the lobby's room buttons assets/sprites/rooms/room_<id>.svg (rooms 1-9), the
padlock badge rooms/lock.svg and the round arrow buttons rooms/arrowLeft.svg and
rooms/arrowRight.svg.

Usage: tools/art/rooms/make_rooms.py [room ids...]   (everything when none are given)
"""

import pathlib
import random
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(1, str(HERE.parent / "themes"))
sys.path.insert(2, str(HERE.parent))

import card  # noqa: E402
import scenes  # noqa: E402
from badges import arrow, lock  # noqa: E402
from common.canvas import Canvas  # noqa: E402
from common.paths import assets  # noqa: E402

# Each room's sky, top to bottom.
SKIES = {
    1: [(0, "#4fb8ff"), (0.5, "#a8e0ff"), (1, "#e4f7ff")],
    2: [(0, "#5cc4ff"), (0.4, "#a8e2ff"), (0.65, "#ffe6b0"), (1, "#ffc98a")],
    3: [(0, "#a99cff"), (0.4, "#d4b8ff"), (0.7, "#ffd0ec"), (1, "#ffe8f4")],
    4: [(0, "#38aaff"), (0.45, "#8fd8ff"), (1, "#e2f8ff")],
    5: [(0, "#9af0ff"), (0.15, "#5ad6f8"), (0.55, "#249ed8"), (1, "#0e4a8e")],
    6: [(0, "#5cbcff"), (0.45, "#a8e0ff"), (1, "#e8f8ff")],
    7: [(0, "#3aa8ff"), (0.4, "#8ad4ff"), (0.62, "#ffe8b0"), (1, "#ffc070")],
    8: [(0, "#6ac0ff"), (0.42, "#a8dcff"), (0.7, "#ffdcec"), (1, "#ffdcec")],
    9: [(0, "#4a8aff"), (0.4, "#8ab8ff"), (0.7, "#ffc8e8"), (1, "#ffe0c0")],
}


def room(room_id):
    s = Canvas(card.W, card.H)
    card.shadow(s)
    card.sky(s, SKIES[room_id])
    # Seeded per room so a re-run writes the same files.
    scenes.ROOMS[room_id](s, random.Random(room_id))
    card.frame(s)
    return s


def write(name, s):
    target = assets() / "sprites" / "rooms" / f"{name}.svg"
    target.write_text(s.render(), encoding="utf-8")
    print(f"{target.name}: {target.stat().st_size // 1024} KB")


def main(argv):
    (assets() / "sprites" / "rooms").mkdir(parents=True, exist_ok=True)
    ids = [int(a) for a in argv] or list(scenes.ROOMS)
    for room_id in ids:
        write(f"room_{room_id}", room(room_id))
    if not argv:
        write("lock", lock())
        write("arrowLeft", arrow(left=True))
        write("arrowRight", arrow(left=False))


if __name__ == "__main__":
    main(sys.argv[1:])
