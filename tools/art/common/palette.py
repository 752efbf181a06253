"""The game's named colours, read from assets/palette.txt (the file the C++ build reads too).

Each name becomes an attribute of this module: `palette.gold` is "#ffc83d".
"""

import pathlib
import re

FILE = pathlib.Path(__file__).resolve().parents[3] / "assets" / "palette.txt"
_LINE = re.compile(r"^([A-Za-z][A-Za-z0-9]*)\s+(#[0-9a-f]{6}(?:[0-9a-f]{2})?)\b")


def load(path=FILE):
    """Name -> "#rrggbb" (or "#rrggbbaa"), in the file's order."""
    colours = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        m = _LINE.match(line)
        if not m:
            raise ValueError(f"{path}:{number}: expected 'name #rrggbb'")
        if m.group(1) in colours:
            raise ValueError(f"{path}:{number}: {m.group(1)} named twice")
        colours[m.group(1)] = m.group(2)
    return colours


COLOURS = load()
globals().update(COLOURS)
