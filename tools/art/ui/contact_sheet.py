#!/usr/bin/env python3
"""Lays the gameplay, avatar, dialog, icon and HUD sprites out on one SVG sheet.

Each sprite is inlined (its gradient ids prefixed so they stay apart) at its world
size, on a tile whose thin frame marks the sprite's bounds, so outlines or shadows
cut by the view box show at a glance. Render the sheet with any SVG rasteriser.

usage: contact_sheet.py [--scale PX_PER_UNIT] [--width PX] [--out FILE] [folder-or-file ...]
"""

import argparse
import glob
import os
import re
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "sprites"))
FOLDERS = ["gameplay", "avatars", "dialogs", "icons", "hud"]


def natural(name):
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def collect(args):
    files = []
    for a in args or FOLDERS:
        p = a if os.path.exists(a) else os.path.join(SPRITES, a)
        if os.path.isdir(p):
            files += sorted(glob.glob(os.path.join(p, "*.svg")), key=lambda f: natural(os.path.basename(f)))
        elif os.path.isfile(p):
            files.append(p)
        elif os.path.isfile(p + ".svg"):
            files.append(p + ".svg")
    return files


def inline(text, prefix):
    head = re.search(r"<svg[^>]*>", text).group(0)
    w = float(re.search(r'\bwidth="([\d.]+)"', head).group(1))
    h = float(re.search(r'\bheight="([\d.]+)"', head).group(1))
    vb = re.search(r'viewBox="([^"]+)"', head)
    vx, vy, vw, vh = [float(v) for v in vb.group(1).split()] if vb else (0, 0, w, h)
    body = text[text.index(head) + len(head) : text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", body, re.S))
    body = re.sub(r"<defs>.*?</defs>", "", body, flags=re.S)
    return w, h, (vx, vy, vw, vh), defs, body


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scale", type=float, default=60.0, help="pixels per world unit")
    ap.add_argument("--width", type=float, default=1600.0)
    ap.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "contact_sheet.svg"))
    ap.add_argument("paths", nargs="*")
    a = ap.parse_args()

    pad, x, y, row_h = 12.0, 12.0, 12.0, 0.0
    defs, tiles = [], []
    for i, f in enumerate(collect(a.paths)):
        with open(f, encoding="utf-8") as fh:
            w, h, (vx, vy, vw, vh), d, body = inline(fh.read(), "s%d_" % i)
        tw, th = w / 100 * a.scale, h / 100 * a.scale
        if x + tw + pad > a.width and x > pad:
            x, y, row_h = pad, y + row_h + pad, 0.0
        tiles.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#54458f" stroke="#9d8fd9" stroke-width="1"/>' % (x, y, tw, th))
        tiles.append('<g transform="translate(%.2f,%.2f) scale(%.5f,%.5f) translate(%.2f,%.2f)">%s</g>' % (x, y, tw / vw, th / vh, -vx, -vy, body))
        defs.append(d)
        x += tw + pad
        row_h = max(row_h, th)
    total_h = y + row_h + pad
    with open(a.out, "w", encoding="utf-8") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (a.width, total_h, a.width, total_h))
        out.write("<defs>%s</defs>\n" % "".join(defs))
        out.write('<rect x="0" y="0" width="%d" height="%d" fill="#2b1f5c"/>\n' % (a.width, total_h))
        out.write("\n".join(tiles))
        out.write("\n</svg>\n")
    print("%s %d %d" % (a.out, a.width, total_h))


if __name__ == "__main__":
    main()
