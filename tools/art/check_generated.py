#!/usr/bin/env python3
"""Checks that the committed art is what the generators make today: regenerates it into a
temporary folder and compares file by file. Every other file under assets/sprites and
assets/Animations must be a hand-made sprite named in docs/art.md.

usage: check_generated.py   (exit status 1 and a list of files when something differs)
"""

import filecmp
import pathlib
import re
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
ASSETS = REPO / "assets"
FOLDERS = ("sprites", "Animations")


def files_under(root):
    return {p.relative_to(root).as_posix() for f in FOLDERS if (root / f).is_dir() for p in (root / f).rglob("*") if p.is_file()}


def hand_made():
    text = (REPO / "docs" / "art.md").read_text(encoding="utf-8")
    section = text.split("## Hand-made sprites", 1)[-1].split("\n## ", 1)[0]
    return set(re.findall(r"`((?:sprites|Animations)/[^`]+\.svg)`", section))


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([str(REPO / "tools" / "art" / "generate-all.sh"), "--out", out], check=True)
        fresh = files_under(pathlib.Path(out))
        committed = files_under(ASSETS)
        problems = []
        for name in sorted(fresh):
            if name not in committed:
                problems.append(f"not committed: assets/{name}")
            elif not filecmp.cmp(pathlib.Path(out) / name, ASSETS / name, shallow=False):
                problems.append(f"differs from a fresh regeneration: assets/{name}")
        made_by_hand = hand_made()
        for name in sorted(committed - fresh - made_by_hand):
            problems.append(f"neither generated nor listed as hand-made in docs/art.md: assets/{name}")
        for name in sorted(made_by_hand & fresh):
            problems.append(f"listed as hand-made in docs/art.md but generated: assets/{name}")
        for name in sorted(made_by_hand - committed):
            problems.append(f"listed as hand-made in docs/art.md but missing: assets/{name}")
    for p in problems:
        print(p)
    if problems:
        print("regenerate with tools/art/generate-all.sh --art-only and commit the result")
        return 1
    print(f"{len(fresh)} generated files match, {len(made_by_hand)} hand-made")
    return 0


if __name__ == "__main__":
    sys.exit(main())
