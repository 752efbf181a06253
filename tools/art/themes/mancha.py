"""Room 101, Don Quijote: white windmills on the golden plains of La Mancha, a castle on a hill."""

from props import bird, cloud, sky, sun
from common import palette
from common.canvas import OUT, n, ridge_path


def _windmill(s, x, base, h, sail_angle, k=1.0, sw=6):
    w_bottom, w_top = h * 0.42, h * 0.32
    body = (f"M{n(x - w_bottom / 2)},{n(base)} L{n(x - w_top / 2)},{n(base - h)} L{n(x + w_top / 2)},{n(base - h)} "
            f"L{n(x + w_bottom / 2)},{n(base)}Z")
    s.path(body, fill=OUT, fill_opacity=0.22, transform=f"translate({n(12 * k)},{n(8 * k)})")
    s.path(body, fill=s.linear([(0, "#ffffff"), (0.6, "#f2ece0"), (1, "#c8bca8")], x - w_bottom / 2, 0,
                               x + w_bottom / 2, 0), stroke=OUT, sw=sw)
    s.line(f"M{n(x - w_top / 2 + 8 * k)},{n(base - h + 10 * k)} L{n(x - w_bottom / 2 + 10 * k)},{n(base - 10 * k)}",
           "#ffffff", 6 * k, 0.8)
    # Door and little windows.
    dw = h * 0.12
    s.path(f"M{n(x - dw)},{n(base)} L{n(x - dw)},{n(base - h * 0.2)} Q{n(x)},{n(base - h * 0.28)} {n(x + dw)},"
           f"{n(base - h * 0.2)} L{n(x + dw)},{n(base)}Z", fill="#5a4a6a", stroke=OUT, sw=sw * 0.8)
    s.open(fill="#3a3050", stroke=OUT, stroke_width=n(sw * 0.6))
    s.el("rect", x=n(x - h * 0.05), y=n(base - h * 0.58), width=n(h * 0.1), height=n(h * 0.12), rx=n(3 * k))
    s.el("rect", x=n(x + h * 0.06), y=n(base - h * 0.38), width=n(h * 0.08), height=n(h * 0.1), rx=n(3 * k))
    s.close()
    # Conical cap.
    top = base - h
    cap = (f"M{n(x - w_top / 2 - 12 * k)},{n(top + 6 * k)} Q{n(x - w_top * 0.3)},{n(top - h * 0.2)} {n(x)},"
           f"{n(top - h * 0.26)} Q{n(x + w_top * 0.3)},{n(top - h * 0.2)} {n(x + w_top / 2 + 12 * k)},"
           f"{n(top + 6 * k)}Z")
    s.path(cap, fill=s.vertical([(0, "#8a6a8a"), (1, "#4a3a5a")]), stroke=OUT, sw=sw)
    # Four lattice sails turning on the hub.
    hub = (x, top - h * 0.06)
    r = h * 0.95
    sail_w = r * 0.2
    for i in range(4):
        a = sail_angle + i * 90
        s.open(transform=f"rotate({n(a)} {n(hub[0])} {n(hub[1])})")
        s.line(f"M{n(hub[0])},{n(hub[1])} L{n(hub[0] + r)},{n(hub[1])}", OUT, 12 * k)
        s.line(f"M{n(hub[0])},{n(hub[1])} L{n(hub[0] + r)},{n(hub[1])}", "#8a5a3a", 5 * k)
        x0 = hub[0] + r * 0.2
        s.el("rect", x=n(x0), y=n(hub[1] - sail_w), width=n(r * 0.8), height=n(sail_w), fill=palette.cardCream,
             fill_opacity=0.75, stroke=OUT, stroke_width=n(sw * 0.7))
        grid = "".join(f"M{n(x0 + r * 0.8 * j / 5)},{n(hub[1] - sail_w)} L{n(x0 + r * 0.8 * j / 5)},{n(hub[1])}"
                       for j in range(1, 5))
        grid += f"M{n(x0)},{n(hub[1] - sail_w / 2)} L{n(x0 + r * 0.8)},{n(hub[1] - sail_w / 2)}"
        s.line(grid, "#6a4a3a", 2.5 * k, 0.8)
        s.close()
    s.el("circle", cx=n(hub[0]), cy=n(hub[1]), r=n(12 * k), fill=palette.gold, stroke=OUT, stroke_width=n(sw * 0.7))


def _castle(s, x, base):
    stone = s.linear([(0, "#ffe0a8"), (1, "#d8a868")], 0, base - 220, 0, base)
    shade = "#b8884a"

    def block(x0, y0, w, h, merlons):
        d = f"M{n(x0)},{n(base)} L{n(x0)},{n(y0)} "
        step = w / (merlons * 2 - 1)
        for i in range(merlons * 2 - 1):
            xa = x0 + i * step
            if i % 2 == 0:
                d += f"L{n(xa)},{n(y0 - 16)} L{n(xa + step)},{n(y0 - 16)} L{n(xa + step)},{n(y0)} "
            else:
                d += f"L{n(xa + step)},{n(y0)} "
        d += f"L{n(x0 + w)},{n(base)}Z"
        s.path(d, fill=OUT, fill_opacity=0.2, transform="translate(8,6)")
        s.path(d, fill=stone, stroke=OUT, sw=5)
        s.line(f"M{n(x0 + w - 8)},{n(y0 + 6)} L{n(x0 + w - 8)},{n(base - 4)}", shade, 6, 0.6)

    block(x - 170, base - 110, 340, 110, 7)
    block(x - 200, base - 170, 70, 170, 3)
    block(x + 130, base - 170, 70, 170, 3)
    block(x - 60, base - 220, 120, 220, 3)
    s.path(f"M{x - 24},{base} L{x - 24},{base - 40} Q{x},{base - 66} {x + 24},{base - 40} L{x + 24},{base}Z",
           fill="#5a3a3a", stroke=OUT, sw=4)
    s.open(fill="#5a3a3a")
    for wx, wy in ((x - 10, base - 180), (x - 172, base - 140), (x + 158, base - 140), (x - 110, base - 80),
                   (x + 96, base - 80)):
        s.el("rect", x=wx, y=wy, width=14, height=24, rx=6)
    s.close()
    s.line(f"M{x},{base - 236} L{x},{base - 290}", OUT, 4)
    s.path(f"M{x + 2},{base - 290} L{x + 44},{base - 278} L{x + 2},{base - 266}Z", fill=palette.dangerRed, stroke=OUT, sw=3)


def _field(s, d, fill, rows=None):
    s.path(d, fill=fill, stroke=OUT, sw=3, stroke_opacity=0.3)
    if rows:
        s.line(rows[0], rows[1], 4, 0.45)


def _olive(s, x, base, r):
    s.line(f"M{x},{base} L{x},{n(base - r * 0.8)}", OUT, 12)
    s.line(f"M{x},{base} L{x},{n(base - r * 0.8)}", "#7a5a3a", 6)
    s.blob([(x - r * 0.5, base - r * 1.1, r * 0.6), (x + r * 0.4, base - r * 1.15, r * 0.62),
            (x, base - r * 1.5, r * 0.6)],
           s.vertical([(0, "#b8c888"), (1, "#7a9a5a")]), sw=5)


def _wheat(s, x, base, h, lean):
    """A wheat stalk: the stem, then its ear of grains as one path of little lenses."""
    tip = (x + lean, base - h)
    s.line(f"M{x},{base} Q{n(x + lean * 0.2)},{n(base - h * 0.5)} {n(tip[0])},{n(tip[1])}", "#c89a3a", 4)
    d = []
    for i in range(4):
        t = 0.7 + i * 0.08
        px, py = x + lean * t * t, base - h * t
        for side in (-1, 1):
            ex, ey = px + side * 12 + lean * 0.05, py - 16
            d.append(f"M{n(px)},{n(py)} Q{n(px + side * 12)},{n(py - 2)} {n(ex)},{n(ey)} "
                     f"Q{n(px + side * 2)},{n(py - 14)} {n(px)},{n(py)}Z")
    d.append(f"M{n(tip[0])},{n(tip[1] + 6)} Q{n(tip[0] + 7)},{n(tip[1] - 6)} {n(tip[0])},{n(tip[1] - 18)} "
             f"Q{n(tip[0] - 7)},{n(tip[1] - 6)} {n(tip[0])},{n(tip[1] + 6)}Z")
    s.path("".join(d), fill="#ffd66a", stroke=OUT, sw=2.5)


def draw(s, rng):
    sky(s, [(0, "#3a9cff"), (0.35, "#8ad2ff"), (0.58, "#eaf8ff"), (1, "#eaf8ff")])
    sun(s, 1500, 120, 56)
    cloud(s, 260, 120, 1.0)
    cloud(s, 900, 80, 0.7, flip=True)
    cloud(s, 1960, 130, 0.95, flip=True)
    for x, y, k in ((1150, 230, 16), (1200, 250, 12), (700, 300, 14)):
        bird(s, x, y, k)

    # Far hills and the castle's hill.
    s.path(ridge_path([(-40, 600), (300, 570), (700, 590), (1000, 560), (1400, 590), (1800, 566), (2240, 592)]),
           fill="#c8c8a0", stroke="#6a6a5a", sw=4, stroke_opacity=0.5)
    s.path(ridge_path([(800, 640), (1000, 540), (1180, 500), (1360, 530), (1560, 640)], 700),
           fill=s.linear([(0, "#d8c080"), (1, "#b8a060")], 0, 500, 0, 660), stroke=OUT, sw=5, stroke_opacity=0.7)
    _castle(s, 1190, 520)
    # The golden plains, in strips running to the horizon.
    s.path(ridge_path([(-40, 630), (400, 612), (800, 630), (1200, 616), (1600, 632), (2000, 610), (2240, 626)]),
           fill=s.linear([(0, "#ffd870"), (1, "#e8a83a")], 0, 610, 0, 1000), stroke=OUT, sw=5)
    _field(s, "M900,690 L1300,680 L1500,760 L820,780Z", "#c8b860",
           ("M980,690 L940,776 M1080,688 L1060,778 M1180,684 L1200,776 M1280,682 L1340,770", "#9a8a3a"))
    _field(s, "M1500,660 L2240,690 L2240,780 L1620,730Z", "#f2c050",
           ("M1640,668 L1720,730 M1800,674 L1880,744 M1960,680 L2040,756 M2120,686 L2180,764", "#c8902a"))
    s.path("M1170,524 C1190,600 1120,660 1080,720 C1040,790 1000,860 980,1010 L1160,1010 C1160,880 1180,800 1200,740 "
           "C1220,680 1210,600 1190,524Z", fill="#f6e0b0", fill_opacity=0.9, stroke=OUT, sw=3, stroke_opacity=0.4)
    # Windmills on the ridge, near and far.
    s.path(ridge_path([(-40, 740), (120, 700), (360, 680), (600, 704), (860, 800), (1060, 1040)], 1040),
           fill=s.linear([(0, "#f6cc5a"), (1, "#d8962e")], 0, 680, 0, 1000), stroke=OUT, sw=5)
    s.line("M-40,790 Q300,730 640,760 Q760,790 880,880 M-40,860 Q320,800 680,840 Q800,870 900,960 "
           "M-40,930 Q300,880 640,920", "#c8902a", 5, 0.45)
    _windmill(s, 720, 716, 120, 20, 0.5, 4)
    _windmill(s, 110, 708, 160, 55, 0.6, 5)
    _windmill(s, 430, 690, 250, 12, 1.0)
    _windmill(s, 1760, 640, 150, 35, 0.6, 4)
    _windmill(s, 1990, 650, 190, 70, 0.75, 5)
    _olive(s, 1560, 700, 46)
    _olive(s, 1660, 720, 38)
    _olive(s, 860, 700, 40)
    s.card_band(color="#3a2030", alpha=0.3)

    # Wheat stalks along the front.
    for i in range(23):
        x = 20 + i * 96 + rng.uniform(-20, 20)
        if 500 < x < 1700 and i % 3:
            continue
        _wheat(s, x, 1010, rng.uniform(110, 170), rng.uniform(-26, 26))
