"""Room 9, Circus: the striped big top under bunting, with spotlights, balloons and confetti."""

import math

from props import cloud, sky, sparkles
from common import palette
from common.canvas import OUT, n, ridge_path, star_path

FLAGS = (palette.dangerRed, palette.gold, palette.energyCyan, palette.successGreen, palette.ticketPink, palette.keyOrange)


def _bunting(s, x0, y0, x1, y1, sag, count, size=34):
    """A string of pennants hanging on a sagging line."""
    cx, cy = (x0 + x1) / 2, max(y0, y1) + sag

    def at(t):
        return ((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x1,
                (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y1)

    s.line(f"M{n(x0)},{n(y0)} Q{n(cx)},{n(cy)} {n(x1)},{n(y1)}", OUT, 4)
    for i in range(count):
        a, b = at((i + 0.15) / count), at((i + 0.85) / count)
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        d = f"M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])} L{n(mx)},{n(my + size)}Z"
        s.path(d, fill=FLAGS[i % len(FLAGS)], stroke=OUT, sw=3.5)


def _big_top(s, x, peak_y, eave_y, half, base):
    red = s.linear([(0, "#ff6a5a"), (1, "#d8283a")], 0, peak_y, 0, base)
    white = s.linear([(0, "#ffffff"), (1, "#f2e2d8")], 0, peak_y, 0, base)
    # Walls with vertical stripes.
    wl, wr = x - half + 40, x + half - 40
    s.el("rect", x=wl + 14, y=eave_y, width=wr - wl, height=base - eave_y + 10, fill=OUT, fill_opacity=0.22)
    s.solid("rect", white, sw=6, x=wl, y=eave_y, width=wr - wl, height=base - eave_y)
    stripe = (wr - wl) / 14
    s.open(fill=red)
    for i in range(0, 14, 2):
        s.el("rect", x=n(wl + i * stripe), y=eave_y, width=n(stripe), height=base - eave_y)
    s.close()
    s.el("rect", x=wl, y=eave_y, width=wr - wl, height=base - eave_y, fill="none", stroke=OUT, stroke_width=6)
    # Entrance with tied-back curtains.
    s.path(f"M{x - 90},{base} L{x - 90},{base - 150} Q{x - 90},{base - 220} {x},{base - 220} "
           f"Q{x + 90},{base - 220} {x + 90},{base - 150} L{x + 90},{base}Z", fill="#3a1a4a", stroke=OUT, sw=6)
    s.path(f"M{x - 96},{base - 150} Q{x - 96},{base - 226} {x},{base - 226} L{x - 10},{base - 220} "
           f"Q{x - 50},{base - 120} {x - 96},{base}Z", fill=palette.gold, stroke=OUT, sw=5)
    s.path(f"M{x + 96},{base - 150} Q{x + 96},{base - 226} {x},{base - 226} L{x + 10},{base - 220} "
           f"Q{x + 50},{base - 120} {x + 96},{base}Z", fill=palette.gold, stroke=OUT, sw=5)
    s.el("ellipse", cx=x, cy=base + 4, rx=70, ry=10, fill="#ffe88a", fill_opacity=0.5)
    # Roof: alternating gores flaring out from the peak, each ending in a scallop.
    gores = 12
    eaves = [(x - half + i * (2 * half / gores), eave_y) for i in range(gores + 1)]

    def ctrl(e):
        return (x + (e[0] - x) * 0.22, e[1] - 60)

    roof = (f"M{x},{peak_y} Q{n(ctrl(eaves[0])[0])},{n(ctrl(eaves[0])[1])} {n(eaves[0][0])},{eave_y} "
            f"L{n(eaves[-1][0])},{eave_y} Q{n(ctrl(eaves[-1])[0])},{n(ctrl(eaves[-1])[1])} {x},{peak_y}Z")
    s.path(roof, fill=OUT, fill_opacity=0.22, transform="translate(14,10)")
    for i in range(gores):
        a, b = eaves[i], eaves[i + 1]
        ca, cb = ctrl(a), ctrl(b)
        d = (f"M{x},{peak_y} Q{n(ca[0])},{n(ca[1])} {n(a[0])},{eave_y} Q{n((a[0] + b[0]) / 2)},{eave_y + 44} "
             f"{n(b[0])},{eave_y} Q{n(cb[0])},{n(cb[1])} {x},{peak_y}Z")
        s.path(d, fill=red if i % 2 == 0 else white, stroke=OUT, sw=5)
    s.line(f"M{x - 14},{peak_y + 60} Q{x - 70},{eave_y - 60} {x - half + 120},{eave_y - 20}", "#ffffff", 8, 0.45)
    # Gold trim, a collar hiding where the stripes meet, and the flag on top.
    s.path(f"M{x - 26},{peak_y + 44} Q{x},{peak_y + 56} {x + 26},{peak_y + 44} L{x + 8},{peak_y - 4} "
           f"L{x - 8},{peak_y - 4}Z", fill=s.vertical([(0, "#fff0a0"), (1, "#e0a020")]), stroke=OUT, sw=5)
    s.open(fill=palette.gold, stroke=OUT, stroke_width=4)
    for e in eaves:
        s.el("circle", cx=n(e[0]), cy=eave_y, r=10)
    s.close()
    s.line(f"M{x},{peak_y} L{x},{peak_y - 90}", OUT, 7)
    s.path(f"M{x + 3},{peak_y - 90} Q{x + 40},{peak_y - 100} {x + 80},{peak_y - 76} Q{x + 40},{peak_y - 62} "
           f"{x + 3},{peak_y - 58}Z", fill=palette.gold, stroke=OUT, sw=4)
    s.el("circle", cx=x, cy=peak_y - 94, r=10, fill=palette.dangerRed, stroke=OUT, stroke_width=4)


def _small_tent(s, x, base, w, h, a, b):
    peak = base - h
    eave = base - h * 0.45
    s.path(f"M{x - w / 2 + 14},{base + 8} L{x - w / 2 + 14},{eave} L{x + 14},{peak} L{x + w / 2 + 14},{eave} "
           f"L{x + w / 2 + 14},{base + 8}Z", fill=OUT, fill_opacity=0.22)
    s.solid("rect", a, sw=6, x=n(x - w / 2 + 10), y=n(eave), width=n(w - 20), height=n(base - eave))
    s.open(fill=b)
    for i in range(1, 6, 2):
        s.el("rect", x=n(x - w / 2 + 10 + i * (w - 20) / 6), y=n(eave), width=n((w - 20) / 6), height=n(base - eave))
    s.close()
    s.el("rect", x=n(x - w / 2 + 10), y=n(eave), width=n(w - 20), height=n(base - eave), fill="none", stroke=OUT,
         stroke_width=6)
    s.path(f"M{n(x - 30)},{base} L{x},{n(base - (base - eave) * 0.7)} L{n(x + 30)},{base}Z", fill="#3a1a4a",
           stroke=OUT, sw=5)
    for i in range(4):
        x0 = x - w / 2 + i * w / 4
        s.path(f"M{x},{n(peak)} L{n(x0)},{n(eave)} Q{n(x0 + w / 8)},{n(eave + 26)} {n(x0 + w / 4)},{n(eave)}Z",
               fill=a if i % 2 == 0 else b, stroke=OUT, sw=5)
    s.line(f"M{x},{n(peak)} L{x},{n(peak - 50)}", OUT, 5)
    s.path(f"M{x + 2},{n(peak - 50)} L{x + 44},{n(peak - 40)} L{x + 2},{n(peak - 30)}Z", fill=palette.successGreen, stroke=OUT,
           sw=3)


def _spotlight(s, x, base, angle, color="#fff6b0"):
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    length, spread = 980, 200
    tip = (x + dx * length, base + dy * length)
    beam = (f"M{n(x + nx * 24)},{n(base + ny * 24)} L{n(tip[0] + nx * spread)},{n(tip[1] + ny * spread)} "
            f"L{n(tip[0] - nx * spread)},{n(tip[1] - ny * spread)} L{n(x - nx * 24)},{n(base - ny * 24)}Z")
    s.path(beam, fill=s.linear([(0, color, 0.55), (1, color, 0)], x, base, tip[0], tip[1]))


def _lamp(s, x, base, angle):
    s.open(transform=f"rotate({n(angle + 90)} {x} {base - 40})")
    s.solid("rect", s.vertical([(0, "#8a8ab8"), (1, "#4a4a7a")]), sw=6, x=x - 34, y=base - 90, width=68, height=90,
            rx=14)
    s.el("ellipse", cx=x, cy=base - 90, rx=34, ry=12, fill="#fff6b0", stroke=OUT, stroke_width=5)
    s.close()
    s.solid("rect", "#4a4a7a", sw=5, x=x - 46, y=base - 16, width=92, height=30, rx=10)


def _balloons(s, x, y, colors):
    for dx, dy in ((-40, 0), (30, -30), (0, -80), (60, 40)):
        bx, by = x + dx, y + dy
        s.line(f"M{bx},{by + 52} Q{bx + 10},{by + 120} {x + 10},{y + 200}", OUT, 3)
    for i, (dx, dy) in enumerate(((-40, 0), (30, -30), (0, -80), (60, 40))):
        bx, by = x + dx, y + dy
        c = colors[i % len(colors)]
        s.el("ellipse", cx=bx, cy=by, rx=40, ry=50, fill=s.ball("#ffffff", c, c), stroke=OUT, stroke_width=5)
        s.path(f"M{bx - 7},{by + 58} L{bx},{by + 48} L{bx + 7},{by + 58}Z", fill=c, stroke=OUT, sw=3)
        s.line(f"M{bx - 22},{by - 22} Q{bx - 18},{by - 36} {bx - 4},{by - 40}", "#ffffff", 6, 0.8)


def draw(s, rng):
    sky(s, [(0, "#4a8aff"), (0.3, "#8ab8ff"), (0.55, "#ffc8e8"), (0.7, "#ffe0c0"), (1, "#ffe0c0")])
    _spotlight(s, 170, 900, -62)
    _spotlight(s, 2030, 900, -118)
    _spotlight(s, 520, 940, -80, "#c8f0ff")
    _spotlight(s, 1680, 940, -100, "#ffd0f0")
    cloud(s, 300, 170, 0.7)
    cloud(s, 1900, 180, 0.75, flip=True)
    sparkles(s, rng, (20, 20, 2180, 500), 16, ["#ffffff", palette.starYellow], size=(8, 18), avoid=(480, 160, 1720, 500))
    # Fairground hills, then the tents.
    s.path(ridge_path([(-40, 640), (300, 610), (700, 636), (1100, 616), (1500, 640), (1900, 606), (2240, 630)]),
           fill=s.linear([(0, "#a8e08a"), (1, "#70c070")], 0, 600, 0, 760), stroke="#2a5a5a", sw=5, stroke_opacity=0.6)
    _small_tent(s, 300, 760, 300, 300, "#35a8ff", "#ffffff")
    _small_tent(s, 1900, 760, 300, 300, palette.gold, palette.ticketPink)
    _bunting(s, 1100, 60, -20, 330, 60, 12)
    _bunting(s, 1100, 60, 2220, 330, 60, 12)
    _big_top(s, 1100, 140, 420, 460, 780)
    s.path(ridge_path([(-40, 770), (400, 750), (800, 772), (1200, 760), (1600, 774), (2000, 748), (2240, 770)]),
           fill=s.linear([(0, "#8ad070"), (1, "#4a9a56")], 0, 740, 0, 1000), stroke=OUT, sw=6)
    s.path("M1010,776 C960,840 900,900 880,1010 L1320,1010 C1300,900 1240,840 1190,776Z",
           fill=s.vertical([(0, "#ffe0a8"), (1, "#f0b870")]), stroke=OUT, sw=4, stroke_opacity=0.5)
    s.card_band(color="#2a1050", alpha=0.3)

    # Top strings stop short of the big top's flag.
    _bunting(s, -20, 24, 820, 24, 50, 12, 30)
    _bunting(s, 1380, 24, 2220, 24, 50, 12, 30)
    _balloons(s, 120, 520, (palette.dangerRed, palette.gold, palette.energyCyan, palette.successGreen))
    _balloons(s, 2060, 500, (palette.ticketPink, palette.energyCyan, palette.starYellow, palette.keyOrange))
    _lamp(s, 330, 990, -62)
    _lamp(s, 1870, 990, -118)
    # Confetti and stars in front.
    for i in range(40):
        x, y = rng.uniform(20, 2180), rng.uniform(60, 990)
        if 470 < x < 1730 and 140 < y < 900:
            continue
        if i % 3 == 0:
            s.path(star_path(x, y, 12, 5.5), fill=palette.starYellow, stroke=OUT, sw=2.5)
        else:
            s.el("rect", x=n(x), y=n(y), width=14, height=7, rx=2, fill=FLAGS[i % len(FLAGS)],
                 transform=f"rotate({n(rng.uniform(0, 180))} {n(x)} {n(y)})")
