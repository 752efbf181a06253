"""Room 5, Water World: under the sea, with coral, swaying weed, bubbles and fish."""

import math

from props import curve_points, leaf
from common import palette
from common.canvas import OUT, n, ridge_path, star_path


def _coral(s, rng, x, y, angle, length, width, color, depth=3):
    """Branching coral: every branch stroked twice, dark and wide, then in colour."""
    segments = []

    def grow(px, py, a, ln, w, d):
        bend = rng.uniform(-0.25, 0.25)
        mx = px + math.cos(math.radians(a)) * ln * 0.5
        my = py + math.sin(math.radians(a)) * ln * 0.5
        ex = px + math.cos(math.radians(a + bend * 40)) * ln
        ey = py + math.sin(math.radians(a + bend * 40)) * ln
        segments.append((f"M{n(px)},{n(py)} Q{n(mx)},{n(my)} {n(ex)},{n(ey)}", w))
        if d > 0:
            for da in (-28 + rng.uniform(-6, 6), 24 + rng.uniform(-6, 6)):
                grow(ex, ey, a + da, ln * rng.uniform(0.62, 0.78), w * 0.74, d - 1)

    grow(x, y, angle, length, width, depth)
    for d, w in segments:
        s.line(d, OUT, w + 12)
    for d, w in segments:
        s.line(d, color, w)
    for d, w in segments[:3]:
        s.line(d, "#ffffff", max(3, w * 0.22), 0.35)


def _brain_coral(s, x, y, r, color, line):
    s.path(f"M{n(x - r)},{n(y)} C{n(x - r)},{n(y - r * 1.3)} {n(x + r)},{n(y - r * 1.3)} {n(x + r)},{n(y)}Z",
           fill=s.ball("#ffe0f0", color, line, cx=0.35, cy=0.3), stroke=OUT, sw=6)
    s.line(f"M{n(x - r * 0.7)},{n(y - r * 0.2)} q{n(r * 0.2)},{n(-r * 0.4)} {n(r * 0.4)},{n(-r * 0.1)} "
           f"t{n(r * 0.4)},{n(-r * 0.2)} t{n(r * 0.4)},{n(r * 0.1)} M{n(x - r * 0.4)},{n(y - r * 0.55)} "
           f"q{n(r * 0.2)},{n(-r * 0.25)} {n(r * 0.4)},0 t{n(r * 0.4)},0", line, 4, 0.8)


def _weed(s, x, y, height, sway, fill):
    cp = curve_points(x, y, -90, height, sway, 8)
    s.line("M" + " ".join(f"{n(p[0])},{n(p[1])}" for p in cp), OUT, 14)
    s.line("M" + " ".join(f"{n(p[0])},{n(p[1])}" for p in cp), "#3a9a4a", 6)
    for i in range(1, 8, 1):
        px, py, tx, ty = cp[i]
        side = 1 if i % 2 else -1
        a = math.degrees(math.atan2(ty, tx)) + 50 * side
        leaf(s, px, py, a, 100 - i * 6, 24, fill, bend=26 * side, sw=4)


def _fish(s, x, y, size, body, fin, flip=False, stripes=None):
    k = -1 if flip else 1
    sz = size

    def X(v):
        return n(x + v * sz * k)

    def Y(v):
        return n(y + v * sz)

    tail = f"M{X(-0.7)},{Y(0)} L{X(-1.3)},{Y(-0.52)} Q{X(-1.12)},{Y(0)} {X(-1.3)},{Y(0.52)}Z"
    bodyd = (f"M{X(1)},{Y(0.05)} C{X(0.7)},{Y(-0.75)} {X(-0.55)},{Y(-0.7)} {X(-0.82)},{Y(0)} "
             f"C{X(-0.55)},{Y(0.65)} {X(0.7)},{Y(0.7)} {X(1)},{Y(0.05)}Z")
    top_fin = f"M{X(-0.3)},{Y(-0.48)} Q{X(-0.1)},{Y(-0.95)} {X(0.35)},{Y(-0.5)}Z"
    s.path(bodyd, fill=OUT, fill_opacity=0.2, transform="translate(8,8)")
    s.path(tail, fill=fin, stroke=OUT, sw=5)
    s.path(top_fin, fill=fin, stroke=OUT, sw=5)
    s.path(bodyd, fill=s.ball("#ffffff", body, fin, cx=0.6 if not flip else 0.4, cy=0.3, r=0.8), stroke=OUT, sw=6)
    if stripes:
        for sx in (0.45, -0.15):
            h = 0.6 * math.sqrt(max(0.0, 1 - ((sx - 0.09) / 0.95) ** 2))
            s.line(f"M{X(sx)},{Y(-h + 0.04)} Q{X(sx - 0.12)},{Y(0)} {X(sx)},{Y(h - 0.04)}", stripes, sz * 0.16,
                   cap="butt")
    s.path(f"M{X(0.05)},{Y(0.1)} Q{X(-0.2)},{Y(0.2)} {X(-0.25)},{Y(0.4)} Q{X(0.05)},{Y(0.38)} {X(0.15)},{Y(0.15)}Z",
           fill=fin, stroke=OUT, sw=3)
    s.el("circle", cx=X(0.62), cy=Y(-0.14), r=n(sz * 0.15), fill="#ffffff", stroke=OUT, stroke_width=3)
    s.el("circle", cx=X(0.66), cy=Y(-0.12), r=n(sz * 0.08), fill=OUT)
    s.line(f"M{X(0.8)},{Y(0.22)} Q{X(0.86)},{Y(0.28)} {X(0.93)},{Y(0.22)}", OUT, 3)


def _bubbles(s, rng, x, y0, y1, count, r=(6, 16)):
    s.open(fill="#bff4ff", fill_opacity=0.25, stroke="#ffffff", stroke_width=3, stroke_opacity=0.85)
    spots = []
    for i in range(count):
        t = i / max(1, count - 1)
        by = y1 + (y0 - y1) * t
        bx = x + math.sin(t * 7 + x) * 18
        br = rng.uniform(*r) * (0.7 + 0.6 * t)
        s.el("circle", cx=n(bx), cy=n(by), r=n(br))
        spots.append((bx - br * 0.35, by - br * 0.35, br * 0.25))
    s.close()
    s.open(fill="#ffffff", fill_opacity=0.9)
    for bx, by, br in spots:
        s.el("circle", cx=n(bx), cy=n(by), r=n(br))
    s.close()


def _jelly(s, x, y, r, color):
    for i, dx in enumerate((-0.55, -0.2, 0.2, 0.55)):
        s.line(f"M{n(x + dx * r)},{n(y)} q{n(r * 0.2)},{n(r * 0.4)} 0,{n(r * 0.8)} t0,{n(r * 0.8)}", color, 5, 0.8)
    s.path(f"M{n(x - r)},{n(y)} C{n(x - r)},{n(y - r * 1.3)} {n(x + r)},{n(y - r * 1.3)} {n(x + r)},{n(y)} "
           f"Q{n(x + r * 0.5)},{n(y + r * 0.2)} {n(x)},{n(y)} Q{n(x - r * 0.5)},{n(y + r * 0.2)} {n(x - r)},{n(y)}Z",
           fill=s.ball("#ffffff", color, "#c050a0"), fill_opacity=0.9, stroke=OUT, sw=5)
    s.el("ellipse", cx=n(x - r * 0.4), cy=n(y - r * 0.55), rx=n(r * 0.2), ry=n(r * 0.12), fill="#ffffff",
         fill_opacity=0.8)


def draw(s, rng):
    s.el("rect", x=0, y=0, width=2200, height=1000,
         fill=s.linear([(0, "#9af0ff"), (0.12, "#5ad6f8"), (0.45, "#249ed8"), (1, "#0e4a8e")], 0, 0, 0, 1000))
    # The bright surface overhead and light falling through it.
    s.path("M0,0 L2200,0 L2200,46 " + " ".join(
        f"Q{2200 - i * 110 - 55},{70 if i % 2 else 30} {2200 - (i + 1) * 110},46" for i in range(20)) + "Z",
           fill="#d8fbff", fill_opacity=0.8)
    ray = s.linear([(0, "#ffffff", 0.28), (1, "#ffffff", 0)], 0, 0, 0, 800)
    for x, w, lean in ((200, 90, 140), (560, 60, 180), (900, 120, 220), (1380, 80, 240), (1760, 110, 200),
                       (2060, 70, 160)):
        s.path(f"M{x},0 L{x + w},0 L{x + w + lean + 120},800 L{x + lean - 40},800Z", fill=ray)
    # Far reef in the blue haze.
    s.path(ridge_path([(-40, 640), (140, 560), (300, 600), (420, 520), (560, 610), (760, 640), (1000, 600),
                       (1240, 650), (1500, 600), (1700, 540), (1880, 600), (2040, 530), (2240, 600)]),
           fill="#3a9ccc", fill_opacity=0.7, stroke="#1a5a8a", sw=4, stroke_opacity=0.4)
    _bubbles(s, rng, 1010, 120, 560, 6, (4, 9))
    _jelly(s, 1800, 250, 50, "#ff9ad8")
    _jelly(s, 420, 300, 36, "#c8a8ff")
    _fish(s, 760, 420, 50, palette.starYellow, palette.keyOrange)
    _fish(s, 1420, 300, 44, "#8af0ff", palette.ballB, flip=True)
    _fish(s, 1560, 560, 38, "#ffb0d8", palette.ticketPink, flip=True)
    # The sandy floor.
    s.path(ridge_path([(-40, 830), (240, 800), (520, 828), (820, 806), (1100, 834), (1400, 812), (1700, 836),
                       (2000, 804), (2240, 824)]),
           fill=s.linear([(0, "#ffe8b0"), (1, "#e0b06a")], 0, 800, 0, 1000), stroke=OUT, sw=6)
    weed = s.linear([(0, "#a8f07a"), (1, "#3aa04a")], 0, 300, 0, 900)
    _weed(s, 60, 840, 560, 80, weed)
    _weed(s, 560, 830, 380, -60, weed)
    _weed(s, 1650, 830, 420, 60, weed)
    _weed(s, 2150, 840, 540, -70, weed)
    _coral(s, rng, 300, 860, -95, 170, 40, "#ff6a8a")
    _coral(s, rng, 470, 870, -70, 120, 32, palette.keyOrange, 2)
    _coral(s, rng, 1880, 860, -85, 170, 40, "#b070ff")
    _coral(s, rng, 1740, 870, -110, 110, 30, "#ff6a8a", 2)
    _brain_coral(s, 700, 860, 70, "#ff9ac0", "#c0507a")
    _brain_coral(s, 1520, 866, 80, "#ffb870", "#c07a30")
    _fish(s, 2000, 470, 48, palette.keyOrange, "#e05a10", flip=True, stripes="#ffffff")
    _fish(s, 230, 540, 44, palette.keyOrange, "#e05a10", stripes="#ffffff")
    s.card_band(color="#0a2a5a", alpha=0.32)

    _bubbles(s, rng, 120, 60, 780, 9)
    _bubbles(s, rng, 2080, 80, 800, 9)
    # Starfish and shells on the sand in front.
    for x, y, r, c, rot in ((900, 950, 34, "#ff7a5a", -80), (1330, 968, 28, palette.gold, -100), (2100, 960, 30,
                                                                                                 "#ff6a8a", -86)):
        s.path(star_path(x, y, r, r * 0.5, 5, rot), fill=s.ball("#ffe0c0", c, c), stroke=OUT, sw=5,
               stroke_linejoin="round")
    for x, y in ((760, 975), (1150, 985), (260, 975)):
        s.path(f"M{x - 26},{y} Q{x - 28},{y - 36} {x},{y - 40} Q{x + 28},{y - 36} {x + 26},{y}Z",
               fill=s.vertical([(0, palette.cardCream), (1, "#ffc0b0")]), stroke=OUT, sw=4)
        s.line(f"M{x},{y - 36} L{x},{y - 2} M{x - 14},{y - 30} L{x - 8},{y - 2} M{x + 14},{y - 30} L{x + 8},{y - 2}",
               "#d08a80", 3, 0.8)
