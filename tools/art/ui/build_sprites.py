#!/usr/bin/env python3
"""Writes the gameplay, avatar, dialog, icon and HUD sprites into assets/sprites/.

usage: build_sprites.py [name-prefix ...]   (no argument: every sprite)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import avatars  # noqa: E402
import dialogs  # noqa: E402
import gameplay  # noqa: E402
import hud  # noqa: E402
import icons  # noqa: E402
from common.paths import assets  # noqa: E402
from common.shapes import write  # noqa: E402



def main(prefixes):
    root = str(assets() / "sprites")
    every = {}
    for module in (gameplay, avatars, dialogs, icons, hud):
        every.update(module.sprites())
    for name, svg in sorted(every.items()):
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        path = write(root, name, svg)
        size = os.path.getsize(path)
        if size > 12000:
            print("large: %s (%d bytes)" % (name, size))
    print("%d sprites" % len(every))


if __name__ == "__main__":
    main(sys.argv[1:])
