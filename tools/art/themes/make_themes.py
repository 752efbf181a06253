#!/usr/bin/env python3
"""Writes the room backgrounds assets/sprites/ThemesSprites/theme_<id>.svg.

Each picture is 2200 x 1000: it is stretched over screens from 4:3 to 2.2:1 and cropped at
the sides, so the landmarks stay within the central 1400 px and the sides carry on the
scene. Cards sit over x 500-1700, y 150-900, which every room keeps calm and darker.

Usage: tools/art/themes/make_themes.py [theme ids...]   (all rooms when none are given)
"""

import importlib
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(1, str(pathlib.Path(__file__).resolve().parents[1]))

from common.canvas import Canvas  # noqa: E402
from common.paths import assets  # noqa: E402

# Room id -> module drawing it.
ROOMS = {
    1: "farm",
    2: "dino",
    3: "fairy",
    4: "pirate",
    5: "water",
    6: "snow",
    7: "canyon",
    8: "japan",
    9: "circus",
    101: "mancha",
}

def main(argv):
    ids = [int(a) for a in argv] or list(ROOMS)
    out_dir = assets() / "sprites" / "ThemesSprites"
    out_dir.mkdir(parents=True, exist_ok=True)
    for room in ids:
        s = Canvas()
        # Seeded per room so a re-run writes the same files.
        importlib.import_module(ROOMS[room]).draw(s, random.Random(room))
        target = out_dir / f"theme_{room}.svg"
        target.write_text(s.render(), encoding="utf-8")
        print(f"{target.name}: {target.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
