#!/usr/bin/env python3
"""Writes the gameplay, avatar, dialog, icon and HUD sprites into assets/sprites/.

usage: build_sprites.py [name-prefix ...]   (no argument: every sprite)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import avatars  # noqa: E402
import dialogs  # noqa: E402
import gameplay  # noqa: E402
import hud  # noqa: E402
import icons  # noqa: E402
from svgkit import write  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "sprites"))


def main(prefixes):
    every = {}
    for module in (gameplay, avatars, dialogs, icons, hud):
        every.update(module.sprites())
    for name, svg in sorted(every.items()):
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        path = write(ROOT, name, svg)
        size = os.path.getsize(path)
        if size > 12000:
            print("large: %s (%d bytes)" % (name, size))
    print("%d sprites" % len(every))


if __name__ == "__main__":
    main(sys.argv[1:])
