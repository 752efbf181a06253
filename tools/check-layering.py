#!/usr/bin/env python3
"""Checks the layering of the game's libraries (docs/architecture.md draws it).

Each library may include and link only the libraries below it in LAYERS. It must link
every library it includes (its links say what it uses) and include something of every
library it links (a link nothing needs is a stale arrow).

usage: check-layering.py   (exit status 1 and one line per fault)
"""

import pathlib
import re
import sys

REPO = pathlib.Path(__file__).resolve().parents[1]
SRC = REPO / "src"

# Bottom up: (target, folder under src/ that holds it and names its headers).
LAYERS = [
    ("bingo_platform", "platform"),
    ("bingo_palette", "palette"),  # generated from assets/palette.txt, headers only
    ("bingo_data", "data"),
    ("bingo_sound", "sound"),
    ("bingo_clips", "clips"),
    ("bingo_dialogs", "dialogs"),
    ("bingo_rewards", "rewards"),
    ("bingo_services", "services"),
    ("bingo_dialog_screens", "dialogs/screens"),
    ("bingo_lobby", "lobby"),
    ("bingo_round", "round"),
    ("bingo_app", "app"),
]
RANK = {target: i for i, (target, _) in enumerate(LAYERS)}
FOLDER = dict(LAYERS)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def calls(text, command):
    """(first argument, other arguments) of every call of a CMake command."""
    text = re.sub(r"#[^\n]*", "", text)
    for match in re.finditer(command + r"\s*\(([^)]*)\)", text):
        words = match.group(1).split()
        if words:
            yield words[0], words[1:]


def library_of(include):
    """The library whose folder is the longest prefix of an include path, or None."""
    best = None
    for target, folder in LAYERS:
        if include.startswith(folder + "/") and (best is None or len(folder) > len(FOLDER[best])):
            best = target
    return best


def own_files(target, cmake_dir, listed):
    """The library's listed sources and the headers of its folder (not of a deeper library)."""
    folder = SRC / FOLDER[target]
    deeper = [SRC / f for t, f in LAYERS if t != target and f.startswith(FOLDER[target] + "/")]
    headers = [h for h in folder.rglob("*.h") if not any(d in h.parents for d in deeper)]
    sources = [cmake_dir / s for s in listed if s.endswith((".cpp", ".h"))]
    return sorted(set(headers) | set(sources))


def main():
    faults = []
    targets = {}
    for cmake in sorted(SRC.rglob("CMakeLists.txt")):
        text = cmake.read_text(encoding="utf-8")
        for name, args in calls(text, "add_library"):
            targets.setdefault(name, {"dir": cmake.parent, "sources": [], "links": set()})
            targets[name]["sources"] = [a for a in args if a not in ("STATIC", "INTERFACE")]
        for name, args in calls(text, "target_link_libraries"):
            if name in targets:
                targets[name]["links"] |= {a for a in args if a.startswith("bingo_")}

    for name in sorted(targets):
        if name not in RANK:
            faults.append(f"{name}: not in the layer table of tools/check-layering.py")
    for name, lib in sorted(targets.items(), key=lambda item: RANK.get(item[0], -1)):
        if name not in RANK:
            continue
        for link in sorted(lib["links"]):
            if RANK.get(link, len(LAYERS)) >= RANK[name]:
                faults.append(f"{name}: links {link}, which is not below it")
        files = own_files(name, lib["dir"], lib["sources"])
        if not files:
            continue  # a generated, header-only library
        used = {}
        for path in files:
            for include in INCLUDE.findall(path.read_text(encoding="utf-8")):
                other = library_of(include)
                if other is None or other == name:
                    continue
                used.setdefault(other, path.relative_to(REPO).as_posix())
        for other, where in sorted(used.items()):
            if RANK[other] > RANK[name]:
                faults.append(f"{where}: includes {other}, which lies above {name}")
            elif other not in lib["links"]:
                faults.append(f"{where}: includes {other}, which {name} does not link")
        for link in sorted(lib["links"] - set(used)):
            faults.append(f"{name}: links {link} but includes nothing of it")

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
