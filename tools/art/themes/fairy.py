"""Room 3, Fairyland: a pastel castle under a rainbow, spotted mushrooms and sparkles."""

from props import cloud, flower, sky, sparkles
from common import palette
from common.canvas import OUT, n, ridge_path


def _window(s, x, y, w, h, glow="#fff2a6"):
    d = (f"M{n(x - w / 2)},{n(y + h)} L{n(x - w / 2)},{n(y + w / 2)} Q{n(x - w / 2)},{n(y)} {n(x)},{n(y)} "
         f"Q{n(x + w / 2)},{n(y)} {n(x + w / 2)},{n(y + w / 2)} L{n(x + w / 2)},{n(y + h)}Z")
    s.path(d, fill=s.vertical([(0, glow), (1, "#ffb0d8")]), stroke=OUT, sw=4)


def _tower(s, x, top, base, w, wall, roof, roof_h, windows=1, flag=palette.ticketPink):
    body = f"M{n(x - w / 2)},{n(base)} L{n(x - w / 2)},{n(top)} L{n(x + w / 2)},{n(top)} L{n(x + w / 2)},{n(base)}Z"
    s.path(body, fill=OUT, fill_opacity=0.22, transform="translate(10,8)")
    s.path(body, fill=wall, stroke=OUT, sw=6)
    s.line(f"M{n(x - w / 2 + 10)},{n(top + 16)} L{n(x - w / 2 + 10)},{n(base - 8)}", "#ffffff", 6, 0.5)
    for i in range(windows):
        _window(s, x, top + 40 + i * 90, w * 0.28, w * 0.4)
    # Cone roof with a rim and a pennant on a pole.
    r = w / 2 + 14
    cone = (f"M{n(x - r)},{n(top + 6)} Q{n(x - w * 0.22)},{n(top - roof_h * 0.45)} {n(x)},{n(top - roof_h)} "
            f"Q{n(x + w * 0.22)},{n(top - roof_h * 0.45)} {n(x + r)},{n(top + 6)} Q{n(x)},{n(top + 18)} "
            f"{n(x - r)},{n(top + 6)}Z")
    s.path(cone, fill=OUT, fill_opacity=0.22, transform="translate(10,8)")
    s.path(cone, fill=roof, stroke=OUT, sw=6)
    s.line(f"M{n(x - w * 0.16)},{n(top - roof_h * 0.2)} Q{n(x - w * 0.12)},{n(top - roof_h * 0.55)} "
           f"{n(x - 4)},{n(top - roof_h * 0.85)}", "#ffffff", 5, 0.55)
    tip = top - roof_h
    s.line(f"M{n(x)},{n(tip)} L{n(x)},{n(tip - 44)}", OUT, 4)
    s.path(f"M{n(x + 2)},{n(tip - 44)} Q{n(x + 24)},{n(tip - 44)} {n(x + 40)},{n(tip - 34)} Q{n(x + 24)},"
           f"{n(tip - 28)} {n(x + 2)},{n(tip - 26)}Z", fill=flag, stroke=OUT, sw=3)
    s.el("circle", cx=n(x), cy=n(tip - 46), r=5, fill=palette.starYellow, stroke=OUT, stroke_width=2.5)


def _castle(s):
    pink = s.linear([(0, "#ffe8f4"), (1, "#f2b8dc")], 0, 200, 0, 660)
    lilac = s.linear([(0, "#f2eaff"), (1, "#c8b4f0")], 0, 200, 0, 660)
    roof_v = s.ball("#d8c8ff", "#9b7bff", "#6a4ad0", cx=0.3, cy=0.5, r=0.9)
    roof_p = s.ball("#ffd0ea", "#ff7ab8", "#d0408a", cx=0.3, cy=0.5, r=0.9)
    _tower(s, 780, 380, 660, 70, lilac, roof_p, 120, flag=palette.energyCyan)
    _tower(s, 1420, 380, 660, 70, lilac, roof_p, 120, flag=palette.energyCyan)
    # Curtain wall with battlements and the gate.
    merlons = "".join(f"L{x},300 L{x},282 L{x + 26},282 L{x + 26},300 " for x in range(830, 1370, 44))
    wall = f"M820,660 L820,300 {merlons}L1380,300 L1380,660Z"
    s.path(wall, fill=OUT, fill_opacity=0.22, transform="translate(12,10)")
    s.path(wall, fill=pink, stroke=OUT, sw=6)
    s.line("M830,420 L1370,420", "#e49ac4", 4, 0.6)
    s.path("M1040,660 L1040,560 Q1040,500 1100,500 Q1160,500 1160,560 L1160,660Z",
           fill=s.vertical([(0, "#8a5ac8"), (1, "#4a2a8a")]), stroke=OUT, sw=6)
    s.line("M1060,560 Q1060,520 1100,520 Q1140,520 1140,560 M1100,520 L1100,660", "#c8a8ff", 4, 0.6)
    s.el("circle", cx=1146, cy=600, r=5, fill=palette.starYellow)
    for x in (900, 1300):
        _window(s, x, 450, 30, 50)
    _tower(s, 940, 220, 660, 90, lilac, roof_v, 150, windows=2)
    _tower(s, 1260, 220, 660, 90, lilac, roof_v, 150, windows=2)
    _tower(s, 1100, 160, 500, 110, pink, roof_p, 170, windows=2, flag=palette.starYellow)
    # A heart over the gate.
    s.path("M1100,478 C1070,458 1078,430 1100,444 C1122,430 1130,458 1100,478Z", fill=palette.ticketPink, stroke=OUT, sw=3)


def _mushroom(s, x, base, r, cap="#ff5a6a", spots="#ffffff", tilt=0):
    stem = (f"M{n(x - r * 0.32)},{n(base)} Q{n(x - r * 0.38)},{n(base - r * 0.5)} {n(x - r * 0.26)},"
            f"{n(base - r * 0.82)} L{n(x + r * 0.26)},{n(base - r * 0.82)} Q{n(x + r * 0.38)},{n(base - r * 0.5)} "
            f"{n(x + r * 0.32)},{n(base)} Q{n(x)},{n(base + r * 0.08)} {n(x - r * 0.32)},{n(base)}Z")
    s.path(stem, fill=OUT, fill_opacity=0.22, transform=f"translate({n(r * 0.1)},{n(r * 0.08)})")
    s.path(stem, fill=s.vertical([(0, palette.cardCream), (1, "#e8d2b0")]), stroke=OUT, sw=max(4, r * 0.06))
    cy = base - r * 0.78
    capd = (f"M{n(x - r)},{n(cy)} C{n(x - r)},{n(cy - r * 0.95)} {n(x + r)},{n(cy - r * 0.95)} {n(x + r)},{n(cy)} "
            f"Q{n(x)},{n(cy + r * 0.22)} {n(x - r)},{n(cy)}Z")
    s.open(transform=f"rotate({tilt} {n(x)} {n(cy)})")
    s.path(capd, fill=OUT, fill_opacity=0.22, transform=f"translate({n(r * 0.1)},{n(r * 0.08)})")
    s.path(capd, fill=s.ball("#ffc8d0", cap, "#b8284a", cx=0.3, cy=0.2, r=0.9), stroke=OUT, sw=max(4, r * 0.06))
    s.open(fill=spots)
    for px, py, pr in ((-0.55, -0.22, 0.16), (-0.1, -0.5, 0.2), (0.42, -0.32, 0.15), (0.1, -0.12, 0.1),
                       (0.72, -0.08, 0.08)):
        s.el("ellipse", cx=n(x + px * r), cy=n(cy + py * r), rx=n(pr * r), ry=n(pr * r * 0.8))
    s.close()
    s.line(f"M{n(x - r * 0.78)},{n(cy - r * 0.22)} Q{n(x - r * 0.66)},{n(cy - r * 0.52)} {n(x - r * 0.36)},"
           f"{n(cy - r * 0.64)}", "#ffffff", max(3, r * 0.06), 0.6)
    s.close()


def _blossom_tree(s, x, base, size, color):
    s.path(f"M{n(x - 14)},{n(base)} Q{n(x - 6)},{n(base - size * 0.5)} {n(x - 10)},{n(base - size * 0.8)} "
           f"L{n(x + 10)},{n(base - size * 0.8)} Q{n(x + 6)},{n(base - size * 0.5)} {n(x + 16)},{n(base)}Z",
           fill=s.vertical([(0, "#c89a7a"), (1, "#8a5a4a")]), stroke=OUT, sw=5)
    c = [(x, base - size * 1.1, size * 0.42), (x - size * 0.34, base - size * 0.86, size * 0.32),
         (x + size * 0.36, base - size * 0.88, size * 0.34), (x, base - size * 0.72, size * 0.3)]
    s.blob(c, s.radial([(0, "#ffffff"), (0.4, color), (1, "#d070b0")], x - size * 0.3, base - size * 1.4, size * 1.3),
           sw=6, shadow=(8, 8, 0.2))


def draw(s, rng):
    sky(s, [(0, "#a99cff"), (0.3, "#d4b8ff"), (0.55, "#ffd0ec"), (0.68, "#ffe8f4"), (1, "#ffe8f4")])
    # Rainbow behind the castle.
    for i, c in enumerate(("#ff8aa8", "#ffc07a", "#fff08a", "#a8f0a0", "#8ad8ff", "#b8a0ff")):
        r = 640 - i * 26
        s.line(f"M{1100 - r},660 A{r},{r} 0 0 1 {1100 + r},660", c, 28, 0.55, cap="butt")
    cloud(s, 200, 140, 0.9, top="#ffffff", bottom="#ffd8f0", stroke="#7a5aa8")
    cloud(s, 1990, 120, 0.8, top="#ffffff", bottom="#e0d4ff", stroke="#7a5aa8", flip=True)
    cloud(s, 500, 300, 0.5, top="#ffffff", bottom="#ffd8f0", stroke="#7a5aa8")
    cloud(s, 1750, 330, 0.55, top="#ffffff", bottom="#e0d4ff", stroke="#7a5aa8", flip=True)

    s.path(ridge_path([(-40, 560), (200, 520), (460, 560), (700, 530), (1000, 580), (1300, 560), (1600, 520),
                       (1900, 560), (2240, 520)]),
           fill=s.linear([(0, "#d8f4e8"), (1, "#b0e6d0")], 0, 500, 0, 660), stroke="#6a8aa8", sw=4, stroke_opacity=0.5)
    # The castle's hill, then the meadow.
    s.path(ridge_path([(600, 700), (800, 650), (1100, 630), (1400, 650), (1600, 700)], 760),
           fill="#a8e8b8", stroke=OUT, sw=5)
    _castle(s)
    s.path(ridge_path([(-40, 700), (300, 670), (700, 700), (1100, 690), (1500, 700), (1900, 668), (2240, 700)]),
           fill=s.linear([(0, "#b8f0b0"), (1, "#7ccf8e")], 0, 660, 0, 1000), stroke=OUT, sw=6)
    # Path from the gate, in sparkly yellow.
    s.path("M1050,690 C1030,760 930,800 900,880 C880,930 900,980 920,1010 L1280,1010 C1260,960 1240,920 1220,880 "
           "C1190,800 1160,760 1150,690Z", fill=s.vertical([(0, "#fff6c8"), (1, "#ffe08a")]), stroke=OUT, sw=5,
           stroke_opacity=0.5)
    _blossom_tree(s, 500, 720, 190, "#ffb8e0")
    _blossom_tree(s, 1720, 720, 200, "#d8c0ff")
    _blossom_tree(s, 80, 700, 170, "#d8c0ff")
    _blossom_tree(s, 2130, 700, 170, "#ffb8e0")
    s.card_band(color="#3a2070", alpha=0.3)

    _mushroom(s, 330, 960, 130, tilt=-6)
    _mushroom(s, 510, 990, 80, cap="#b070ff", tilt=8)
    _mushroom(s, 160, 990, 62, cap="#35b0ff")
    _mushroom(s, 1880, 965, 140, cap="#b070ff", tilt=6)
    _mushroom(s, 1690, 992, 78, tilt=-8)
    _mushroom(s, 2070, 990, 60, cap=palette.keyOrange)
    for i, (x, y) in enumerate(((600, 950), (700, 985), (1440, 960), (1560, 990), (1080, 980))):
        flower(s, x, y, 10, ["#ff8ac8", "#ffffff", "#b8a0ff"][i % 3])
    sparkles(s, rng, (20, 20, 2180, 640), 26, ["#ffffff", "#fff08a", "#ffd0ec"], size=(8, 22),
             avoid=(560, 170, 1640, 640))
    sparkles(s, rng, (20, 700, 2180, 900), 10, ["#ffffff", "#fff08a"], size=(6, 14), avoid=(480, 680, 1720, 900))
