"""Room 6, Snowland: snowy hills and pines, an igloo, a snowman and drifting snowflakes."""

import math

from props import cloud, dots, sky
from common import palette
from common.canvas import OUT, n, ridge_path, segments_path

SNOW = "#ffffff"


def _pine(s, x, base, h, green=("#5ad08a", "#1e7a52"), sw=5, shadow=True):
    fill = s.horizontal([(0, green[0]), (1, green[1])])
    s.solid("rect", "#8a5a3a", sw=sw, x=n(x - h * 0.05), y=n(base - h * 0.14), width=n(h * 0.1), height=n(h * 0.16))
    tiers = [(base - h * 0.12, base - h * 0.55, h * 0.56), (base - h * 0.4, base - h * 0.8, h * 0.44),
             (base - h * 0.66, base - h * 1.02, h * 0.3)]
    for bottom, top, w in tiers:
        d = (f"M{n(x)},{n(top)} L{n(x + w / 2)},{n(bottom)} Q{n(x + w / 4)},{n(bottom + h * 0.04)} {n(x)},{n(bottom)} "
             f"Q{n(x - w / 4)},{n(bottom + h * 0.04)} {n(x - w / 2)},{n(bottom)}Z")
        if shadow:
            s.path(d, fill=OUT, fill_opacity=0.2, transform="translate(8,6)")
        s.path(d, fill=fill, stroke=OUT, sw=sw)
        # Snow resting on the tier: a cap with a scalloped hem.
        ch = (bottom - top) * 0.5
        cw = w / 2 * 0.5
        cap = (f"M{n(x)},{n(top)} L{n(x + cw)},{n(top + ch)} Q{n(x + cw * 0.6)},{n(top + ch + h * 0.04)} "
               f"{n(x + cw * 0.3)},{n(top + ch * 0.85)} Q{n(x)},{n(top + ch + h * 0.05)} {n(x - cw * 0.3)},"
               f"{n(top + ch * 0.85)} Q{n(x - cw * 0.6)},{n(top + ch + h * 0.04)} {n(x - cw)},{n(top + ch)}Z")
        s.path(cap, fill=SNOW, stroke=OUT, sw=max(3, sw - 2))


def _igloo(s, x, base, r):
    ry = r * 0.82
    dome = f"M{n(x - r)},{n(base)} A{n(r)},{n(ry)} 0 0 1 {n(x + r)},{n(base)}Z"
    s.path(dome, fill=OUT, fill_opacity=0.2, transform="translate(14,8)")
    s.path(dome, fill=s.radial([(0, "#ffffff"), (0.6, "#e4f4ff"), (1, "#a8d0f0")], x - r * 0.4, base - ry * 0.9,
                               r * 1.5), stroke=OUT, sw=7)
    rows = 5
    d = []
    for i in range(1, rows):
        hy = ry * i / rows
        hw = r * math.sqrt(1 - (hy / ry) ** 2)
        y = base - hy
        d.append(f"M{n(x - hw)},{n(y)} Q{n(x)},{n(y - r * 0.06)} {n(x + hw)},{n(y)}")
    for i in range(rows - 1):
        y0, y1 = base - ry * i / rows, base - ry * (i + 1) / rows
        hw = r * math.sqrt(1 - ((ry * (i + 1) / rows) / ry) ** 2)
        count = 4 - i // 2
        for j in range(count):
            bx = x - hw + (j + (0.5 if i % 2 else 0.8)) * 2 * hw / (count + 0.4)
            d.append(f"M{n(bx)},{n(y0 - 3)} L{n(bx)},{n(y1 + 3)}")
    s.line("".join(d), "#7aa8d8", 4, 0.8)
    # Entrance tunnel.
    tx, tw, th = x - r * 0.45, r * 0.62, r * 0.5
    tunnel = f"M{n(tx - tw / 2)},{n(base)} L{n(tx - tw / 2)},{n(base - th * 0.5)} A{n(tw / 2)},{n(th * 0.5)} 0 0 1 " \
             f"{n(tx + tw / 2)},{n(base - th * 0.5)} L{n(tx + tw / 2)},{n(base)}Z"
    s.path(tunnel, fill=s.vertical([(0, "#ffffff"), (1, "#cfe6fa")]), stroke=OUT, sw=6)
    door = tw * 0.3
    s.path(f"M{n(tx - door)},{n(base)} L{n(tx - door)},{n(base - th * 0.42)} A{n(door)},{n(door)} 0 0 1 "
           f"{n(tx + door)},{n(base - th * 0.42)} L{n(tx + door)},{n(base)}Z", fill="#2a3a6a", stroke=OUT, sw=5)
    s.line(f"M{n(x - r * 0.62)},{n(base - ry * 0.72)} A{n(r * 0.9)},{n(ry * 0.9)} 0 0 1 {n(x - r * 0.1)},"
           f"{n(base - ry * 0.97)}", "#ffffff", 10, 0.9)


def _snowman(s, x, base):
    s.el("ellipse", cx=n(x + 10), cy=n(base + 6), rx=90, ry=14, fill=OUT, fill_opacity=0.15)
    s.line(f"M{x - 40},{base - 150} L{x - 110},{base - 200} M{x - 92},{base - 188} L{x - 108},{base - 220} "
           f"M{x + 40},{base - 150} L{x + 112},{base - 190} M{x + 96},{base - 182} L{x + 118},{base - 210}",
           "#6a3e22", 8)
    snow = s.ball("#ffffff", "#f2f8ff", "#b8d4f0", cx=0.35, cy=0.3, r=0.85)
    for cy, r in ((base - 62, 70), (base - 160, 52), (base - 240, 40)):
        s.el("circle", cx=n(x + 8), cy=n(cy + 6), r=n(r), fill=OUT, fill_opacity=0.15)
        s.solid("circle", snow, sw=6, cx=n(x), cy=n(cy), r=n(r))
    # Scarf, face and hat.
    s.path(f"M{x - 44},{base - 200} Q{x},{base - 184} {x + 44},{base - 200} L{x + 44},{base - 186} Q{x},{base - 168} "
           f"{x - 44},{base - 186}Z M{x + 14},{base - 190} L{x + 30},{base - 130} L{x + 48},{base - 136} "
           f"L{x + 34},{base - 192}Z", fill=palette.dangerRed, stroke=OUT, sw=5)
    s.open(fill=OUT)
    for dx, dy in ((-14, -252), (14, -252), (0, -170), (0, -140), (0, -110)):
        s.el("circle", cx=x + dx, cy=base + dy, r=6)
    s.close()
    s.path(f"M{x - 2},{base - 238} L{x + 40},{base - 230} L{x - 2},{base - 226}Z", fill=palette.keyOrange, stroke=OUT, sw=4)
    s.line(f"M{x - 18},{base - 218} Q{x},{base - 208} {x + 18},{base - 218}", OUT, 4)
    s.solid("rect", "#2a2a4a", sw=5, x=x - 46, y=base - 284, width=92, height=14, rx=6)
    s.solid("rect", "#2a2a4a", sw=5, x=x - 30, y=base - 340, width=60, height=60, rx=6)
    s.el("rect", x=x - 30, y=base - 296, width=60, height=10, fill=palette.energyCyan)


def _snowflake(s, x, y, r, alpha=0.95):
    segs = []
    for k in range(3):
        a = math.radians(k * 60 + 90)
        ca, sa = math.cos(a), math.sin(a)
        segs.append(((x - ca * r, y - sa * r), (x + ca * r, y + sa * r)))
        for side in (1, -1):
            px, py = x + ca * r * 0.55 * side, y + sa * r * 0.55 * side
            for t in (30, -30):
                b = a + math.radians(t) + (0 if side > 0 else math.pi)
                segs.append(((px, py), (px + math.cos(b) * r * 0.35, py + math.sin(b) * r * 0.35)))
    path = segments_path(segs)
    s.line(path, "#5a8ad0", max(5, r * 0.22), 0.55)
    s.line(path, "#ffffff", max(2.5, r * 0.1), alpha)


def _penguin(s, x, base, k=1.0, flip=False):
    f = -1 if flip else 1
    body = (f"M{n(x)},{n(base - 110 * k)} C{n(x + 40 * k)},{n(base - 110 * k)} {n(x + 46 * k)},{n(base - 40 * k)} "
            f"{n(x + 38 * k)},{n(base - 6 * k)} Q{n(x)},{n(base + 4 * k)} {n(x - 38 * k)},{n(base - 6 * k)} "
            f"C{n(x - 46 * k)},{n(base - 40 * k)} {n(x - 40 * k)},{n(base - 110 * k)} {n(x)},{n(base - 110 * k)}Z")
    s.path(body, fill=OUT, fill_opacity=0.2, transform="translate(8,6)")
    s.path(body, fill=s.ball("#6a7ab8", "#2a3060", "#141838"), stroke=OUT, sw=5)
    s.path(f"M{n(x)},{n(base - 84 * k)} C{n(x + 28 * k)},{n(base - 84 * k)} {n(x + 30 * k)},{n(base - 30 * k)} "
           f"{n(x + 24 * k)},{n(base - 8 * k)} Q{n(x)},{n(base - 2 * k)} {n(x - 24 * k)},{n(base - 8 * k)} "
           f"C{n(x - 30 * k)},{n(base - 30 * k)} {n(x - 28 * k)},{n(base - 84 * k)} {n(x)},{n(base - 84 * k)}Z",
           fill="#ffffff")
    for ex in (-10, 10):
        s.el("circle", cx=n(x + ex * k), cy=n(base - 80 * k), r=n(5 * k), fill=OUT)
        s.el("circle", cx=n(x + ex * k - 1.5), cy=n(base - 82 * k), r=n(1.8 * k), fill="#ffffff")
    s.path(f"M{n(x - 8 * k)},{n(base - 70 * k)} L{n(x + 8 * k)},{n(base - 70 * k)} L{n(x)},{n(base - 58 * k)}Z",
           fill=palette.keyOrange, stroke=OUT, sw=3)
    s.path(f"M{n(x + 36 * f * k)},{n(base - 60 * k)} q{n(20 * f * k)},{n(20 * k)} {n(10 * f * k)},{n(36 * k)} "
           f"q{n(-12 * f * k)},{n(-10 * k)} {n(-12 * f * k)},{n(-30 * k)}Z", fill="#2a3060", stroke=OUT, sw=4)
    s.el("ellipse", cx=n(x - 16 * k), cy=n(base - 2 * k), rx=n(14 * k), ry=n(6 * k), fill=palette.keyOrange, stroke=OUT,
         stroke_width=3)
    s.el("ellipse", cx=n(x + 16 * k), cy=n(base - 2 * k), rx=n(14 * k), ry=n(6 * k), fill=palette.keyOrange, stroke=OUT,
         stroke_width=3)


def draw(s, rng):
    sky(s, [(0, "#5cbcff"), (0.35, "#a8e0ff"), (0.6, "#e8f8ff"), (1, "#e8f8ff")])
    s.el("circle", cx=1720, cy=140, r=130, fill=s.radial([(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)], 1720, 140, 130))
    s.solid("circle", s.ball("#ffffff", "#fff2b0", "#ffd66a"), sw=5, cx=1720, cy=140, r=54)
    cloud(s, 380, 130, 0.9, bottom="#e0f0ff")
    cloud(s, 1180, 90, 0.65, flip=True, bottom="#e0f0ff")
    cloud(s, 2050, 230, 0.7, flip=True, bottom="#e0f0ff")

    # Blue mountains with snowy caps.
    rock = s.linear([(0, "#a8c8f0"), (1, "#7a9ed6")], 0, 300, 0, 600)
    for peak, left, right in (((260, 350), (-60, 600), (560, 600)), ((1020, 300), (660, 600), (1420, 600)),
                              ((1880, 330), (1480, 600), (2260, 600))):
        s.path(f"M{left[0]},{left[1]} L{peak[0]},{peak[1]} L{right[0]},{right[1]}Z", fill=rock, stroke="#4a6aa8",
               sw=4, stroke_opacity=0.6)
        s.path(f"M{peak[0]},{peak[1]} L{(peak[0] + right[0]) // 2},{right[1]} L{right[0]},{right[1]}Z",
               fill="#5a7ec0", fill_opacity=0.3)
        depth = 0.36
        lx, ly = peak[0] + (left[0] - peak[0]) * depth, peak[1] + (left[1] - peak[1]) * depth
        rx, ry = peak[0] + (right[0] - peak[0]) * depth, peak[1] + (right[1] - peak[1]) * depth
        zig = [(lx + (rx - lx) * t, ly + (16 if i % 2 else -6)) for i, t in enumerate((0.2, 0.35, 0.5, 0.68, 0.84))]
        s.path(f"M{n(peak[0])},{n(peak[1])} L{n(lx)},{n(ly)} " + " ".join(f"L{n(x)},{n(y)}" for x, y in zig)
               + f" L{n(rx)},{n(ry)}Z", fill=s.vertical([(0, "#ffffff"), (1, "#e4f2ff")]), stroke="#4a6aa8", sw=4,
               stroke_opacity=0.6)
    s.path(ridge_path([(-40, 600), (300, 560), (700, 590), (1100, 566), (1500, 594), (1900, 560), (2240, 590)]),
           fill=s.linear([(0, "#f4faff"), (1, "#cfe4f8")], 0, 560, 0, 700), stroke="#4a6aa8", sw=4, stroke_opacity=0.6)
    for x, h in ((140, 170), (230, 130), (1980, 150), (2080, 190), (860, 110), (1320, 100)):
        _pine(s, x, 600, h, green=("#7ac8a8", "#3a8a7a"), sw=4, shadow=False)
    s.path(ridge_path([(-40, 720), (260, 680), (620, 710), (1000, 690), (1400, 716), (1800, 680), (2240, 716)]),
           fill=s.linear([(0, "#ffffff"), (1, "#d6e8fa")], 0, 680, 0, 1000), stroke=OUT, sw=6)
    s.line("M200,760 Q500,740 760,770 M1340,770 Q1600,744 1900,766", "#a8c8ec", 6, 0.6)
    for x, h in ((40, 330), (180, 250), (380, 230), (1780, 280), (2040, 300), (2170, 240)):
        _pine(s, x, 760, h)
    _igloo(s, 1560, 770, 210)
    _snowman(s, 560, 820)
    _penguin(s, 1840, 800, 1.0)
    _penguin(s, 1910, 812, 0.8, flip=True)
    s.card_band(color="#1a2a6a", alpha=0.28)

    s.path(ridge_path([(-40, 930), (300, 900), (700, 936), (1100, 910), (1500, 940), (1900, 904), (2240, 930)]),
           fill=s.linear([(0, "#ffffff"), (1, "#e0eefc")], 0, 900, 0, 1000), stroke=OUT, sw=5)
    for i in range(27):
        x, y = rng.uniform(20, 2180), rng.uniform(20, 880)
        if 480 < x < 1720 and 180 < y < 880:
            continue
        _snowflake(s, x, y, rng.uniform(10, 22))
    dots(s, rng, (0, 0, 2200, 880), 44, "#ffffff", (2.5, 5.5), 0.85)
