"""Where the generators write: the repository's assets/, or another folder given by
ART_OUT (the regeneration check writes a fresh copy there to compare)."""

import os
import pathlib

REPO = pathlib.Path(__file__).resolve().parents[3]


def assets():
    out = os.environ.get("ART_OUT")
    return pathlib.Path(out) if out else REPO / "assets"
