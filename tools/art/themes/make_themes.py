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

from svgkit import Svg  # noqa: E402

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

OUT_DIR = pathlib.Path(__file__).resolve().parents[3] / "assets" / "sprites" / "ThemesSprites"


def main(argv):
    ids = [int(a) for a in argv] or list(ROOMS)
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for room in ids:
        s = Svg()
        # Seeded per room so a re-run writes the same files.
        importlib.import_module(ROOMS[room]).draw(s, random.Random(room))
        target = OUT_DIR / f"theme_{room}.svg"
        target.write_text(s.render(), encoding="utf-8")
        print(f"{target.name}: {target.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
