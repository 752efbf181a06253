"""Room 8, Japan: a snow-capped mountain, a pagoda, cherry blossoms and a red arched bridge."""

import math

from props import sky
from common import palette
from common.canvas import OUT, n, ridge_path

BLOSSOM = ("#fff0f6", "#ffb8d8", "#f080b0")


def _mountain(s):
    body = "M560,640 C760,520 960,330 1050,226 Q1100,206 1150,226 C1240,330 1440,520 1640,640Z"
    s.path(body, fill=s.linear([(0, "#8a9af0"), (1, "#5a6ac8")], 0, 220, 0, 640), stroke="#2a2a7a", sw=6)
    s.path("M1100,216 C1180,300 1300,440 1450,560 L1640,640 L1300,640 C1240,500 1160,320 1100,216Z",
           fill="#3a3a9a", fill_opacity=0.18)
    cap = ("M1050,226 Q1100,206 1150,226 C1190,270 1230,318 1262,352 Q1240,372 1220,350 Q1200,390 1176,354 "
           "Q1150,398 1124,350 Q1100,384 1076,346 Q1050,392 1024,350 Q1000,372 980,346 Q960,362 944,350 "
           "C980,310 1020,262 1050,226Z")
    s.path(cap, fill=s.vertical([(0, "#ffffff"), (1, "#e4ecff")]), stroke="#2a2a7a", sw=5)
    s.line("M1060,236 Q1030,280 990,322", "#ffffff", 8, 0.8)


def _band_cloud(s, x, y, w, h=44):
    """A long, flat cloud in the painted style, with a curl at one end."""
    d = (f"M{n(x)},{n(y + h / 2)} L{n(x + w)},{n(y + h / 2)} Q{n(x + w + h * 0.6)},{n(y + h / 2)} {n(x + w + h * 0.5)},"
         f"{n(y)} Q{n(x + w + h * 0.4)},{n(y - h * 0.5)} {n(x + w - h * 0.3)},{n(y - h * 0.4)} Q{n(x + w * 0.6)},"
         f"{n(y - h * 1.2)} {n(x + w * 0.4)},{n(y - h * 0.5)} Q{n(x + w * 0.2)},{n(y - h * 0.9)} {n(x + h * 0.2)},"
         f"{n(y - h * 0.3)} Q{n(x - h * 0.6)},{n(y - h * 0.2)} {n(x)},{n(y + h / 2)}Z")
    s.path(d, fill=s.vertical([(0, "#ffffff"), (1, "#ffe4f0")]), stroke="#8a6aa8", sw=4)
    s.line(f"M{n(x + w - h * 0.1)},{n(y + h * 0.1)} q{n(-h * 0.3)},{n(-h * 0.3)} {n(-h * 0.5)},0", "#c8a8d8", 4)


def _roof(s, x, yb, w, fill):
    d = (f"M{n(x - w / 2 - 22)},{n(yb - 20)} Q{n(x - w * 0.36)},{n(yb + 4)} {n(x - w * 0.18)},{n(yb + 4)} "
         f"L{n(x + w * 0.18)},{n(yb + 4)} Q{n(x + w * 0.36)},{n(yb + 4)} {n(x + w / 2 + 22)},{n(yb - 20)} "
         f"Q{n(x + w * 0.4)},{n(yb - 22)} {n(x + w * 0.28)},{n(yb - 42)} L{n(x - w * 0.28)},{n(yb - 42)} "
         f"Q{n(x - w * 0.4)},{n(yb - 22)} {n(x - w / 2 - 22)},{n(yb - 20)}Z")
    s.path(d, fill=OUT, fill_opacity=0.22, transform="translate(10,8)")
    s.path(d, fill=fill, stroke=OUT, sw=6)
    s.line(f"M{n(x - w * 0.42)},{n(yb - 12)} Q{n(x - w * 0.3)},{n(yb - 8)} {n(x - w * 0.16)},{n(yb - 6)}", "#8a8ac8",
           5, 0.8)


def _pagoda(s, x, base):
    roof = s.vertical([(0, "#6a6aa8"), (1, "#2e2e62")])
    wall = s.vertical([(0, "#ff6a50"), (1, "#c8282a")])
    y = base
    s.solid("rect", "#d8c8b0", sw=6, shadow=(10, 8, 0.22), x=x - 150, y=base - 22, width=300, height=26, rx=6)
    y -= 22
    for i in range(5):
        w = 270 - i * 38
        body_h = 62 if i == 0 else 46
        bw = w * 0.62
        s.solid("rect", wall, sw=6, x=n(x - bw / 2), y=n(y - body_h), width=n(bw), height=n(body_h))
        s.line(f"M{n(x - bw / 2 + 12)},{n(y - body_h + 6)} L{n(x - bw / 2 + 12)},{n(y - 4)} "
               f"M{n(x + bw / 2 - 12)},{n(y - body_h + 6)} L{n(x + bw / 2 - 12)},{n(y - 4)}", "#8a1a22", 5, 0.6)
        s.solid("rect", "#ffe8a0", sw=4, x=n(x - bw * 0.16), y=n(y - body_h + 12), width=n(bw * 0.32),
                height=n(body_h - 18), rx=3)
        if i == 0:
            s.line(f"M{x},{n(y - body_h + 12)} L{x},{n(y - 6)}", OUT, 4)
        y -= body_h
        _roof(s, x, y + 6, w, roof)
        y -= 40
    # The spire with its rings.
    s.line(f"M{x},{n(y)} L{x},{n(y - 110)}", OUT, 14)
    s.line(f"M{x},{n(y)} L{x},{n(y - 110)}", palette.gold, 7)
    s.open(fill=palette.gold, stroke=OUT, stroke_width=3)
    for k in range(5):
        s.el("ellipse", cx=x, cy=n(y - 20 - k * 16), rx=n(16 - k * 1.5), ry=4)
    s.close()
    s.el("circle", cx=x, cy=n(y - 118), r=10, fill=palette.gold, stroke=OUT, stroke_width=4)


def _branches(s, segs, w):
    d = "".join(segs)
    s.line(d, OUT, w + 10)
    s.line(d, "#6a3a3a", w)


def _cherry_tree(s, x, base):
    trunk = (f"M{x - 40},{base} C{x - 30},{base - 120} {x - 60},{base - 220} {x - 20},{base - 320} L{x + 20},"
             f"{base - 316} C{x - 10},{base - 220} {x + 20},{base - 120} {x + 40},{base}Z")
    s.path(trunk, fill=OUT, fill_opacity=0.22, transform="translate(12,8)")
    _branches(s, [f"M{x - 10},{base - 300} Q{x - 120},{base - 380} {x - 260},{base - 420}",
                  f"M{x},{base - 310} Q{x + 60},{base - 420} {x + 160},{base - 470}",
                  f"M{x - 20},{base - 220} Q{x - 120},{base - 250} {x - 200},{base - 300}",
                  f"M{x - 10},{base - 320} Q{x - 20},{base - 420} {x - 60},{base - 520}"], 20)
    s.path(trunk, fill=s.linear([(0, "#8a5050"), (1, "#5a2e32")], x - 40, 0, x + 40, 0), stroke=OUT, sw=6)
    clusters = [(x + dx, base + dy, r) for dx, dy, r in (
        (-260, -430, 70), (-190, -500, 80), (-80, -540, 90), (40, -560, 86), (150, -490, 80), (-210, -320, 62),
        (-40, -440, 80), (90, -400, 64), (-130, -400, 70))]
    fill = s.radial([(0, BLOSSOM[0]), (0.5, BLOSSOM[1]), (1, BLOSSOM[2])], x - 200, base - 640, 520)
    s.blob(clusters, fill, sw=6, shadow=(12, 10, 0.2))
    _petal_dots(s, clusters)


def _petal_dots(s, clusters):
    s.open(fill="#ffffff", fill_opacity=0.85)
    for cx, cy, r in clusters:
        for a in (200, 250, 320, 30, 120):
            t = math.radians(a + cx % 40)
            s.el("circle", cx=n(cx + math.cos(t) * r * 0.55), cy=n(cy + math.sin(t) * r * 0.5), r=6)
    s.close()


def _bridge(s):
    top = "M1160,866 Q1450,700 1740,866"
    rail = "M1170,816 Q1450,650 1730,816"
    posts = []
    for i in range(9):
        t = i / 8
        x = (1 - t) ** 2 * 1170 + 2 * (1 - t) * t * 1450 + t * t * 1730
        y = (1 - t) ** 2 * 816 + 2 * (1 - t) * t * 650 + t * t * 816
        yd = (1 - t) ** 2 * 866 + 2 * (1 - t) * t * 700 + t * t * 866
        posts.append(f"M{n(x)},{n(y - 8)} L{n(x)},{n(yd)}")
    legs = "M1260,820 L1260,930 M1640,820 L1640,930 M1360,790 L1360,930 M1540,790 L1540,930"
    s.line(legs, OUT, 28)
    s.line(legs, "#b8202a", 18)
    s.open(transform="translate(10,10)")
    s.line(top, OUT, 40, 0.2)
    s.close()
    s.line(top, OUT, 40)
    s.line(top, s.linear([(0, "#ff6a50"), (1, "#c8282a")], 0, 720, 0, 880), 30)
    s.line("".join(posts) + rail, OUT, 20)
    s.line("".join(posts) + rail, "#ff4a3a", 11)
    s.line("M1200,832 Q1450,680 1700,832", "#ffffff", 5, 0.4)
    s.open(fill=palette.gold, stroke=OUT, stroke_width=3)
    for p in posts[::2]:
        x, y = p[1:].split(" ")[0].split(",")
        s.el("circle", cx=x, cy=n(float(y) - 4), r=8)
    s.close()


def _koi(s, x, y, color):
    s.path(f"M{x - 40},{y} Q{x - 10},{y - 20} {x + 30},{y - 4} Q{x + 40},{y} {x + 30},{y + 4} Q{x - 10},{y + 20} "
           f"{x - 40},{y}Z M{x - 36},{y} L{x - 62},{y - 16} Q{x - 54},{y} {x - 62},{y + 16}Z",
           fill=color, stroke=OUT, sw=4)
    s.el("ellipse", cx=x, cy=y - 3, rx=12, ry=6, fill=palette.dangerRed if color == "#ffffff" else "#ffffff")


def _petals(s, rng, count, avoid):
    s.open(fill="#ffb8d8", stroke="#c85a8a", stroke_width=2)
    placed = 0
    while placed < count:
        x, y = rng.uniform(20, 2180), rng.uniform(20, 980)
        if avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        a = rng.uniform(0, 180)
        s.el("ellipse", cx=n(x), cy=n(y), rx=9, ry=5, transform=f"rotate({n(a)} {n(x)} {n(y)})")
        placed += 1
    s.close()


def draw(s, rng):
    sky(s, [(0, "#6ac0ff"), (0.32, "#a8dcff"), (0.55, "#ffdcec"), (1, "#ffdcec")])
    s.el("circle", cx=1370, cy=180, r=140, fill=s.radial([(0, "#ffd0d0", 0.6), (1, "#ffd0d0", 0)], 1370, 180, 140))
    s.solid("circle", s.ball("#ff9a8a", palette.dangerRed, "#d02a3a"), sw=5, cx=1370, cy=180, r=70)
    _band_cloud(s, 120, 150, 300)
    _band_cloud(s, 1760, 110, 320)
    _mountain(s)
    _band_cloud(s, 640, 440, 260, 38)
    _band_cloud(s, 1380, 480, 240, 36)
    # Rolling hills with tea rows, then the garden.
    s.path(ridge_path([(-40, 620), (300, 580), (620, 610), (1000, 590), (1400, 612), (1800, 578), (2240, 610)]),
           fill=s.linear([(0, "#a8e0a0"), (1, "#78c080")], 0, 570, 0, 720), stroke="#2a5a5a", sw=5, stroke_opacity=0.6)
    s.path(ridge_path([(-40, 720), (400, 690), (800, 716), (1200, 696), (1600, 718), (2000, 690), (2240, 712)]),
           fill=s.linear([(0, "#8ad080"), (1, "#4aa066")], 0, 690, 0, 1000), stroke=OUT, sw=6)
    for x, y, r in ((120, 640, 60), (560, 650, 50), (1860, 630, 56), (2140, 640, 64)):
        s.blob([(x - r * 0.8, y, r * 0.7), (x, y - r * 0.3, r), (x + r * 0.8, y, r * 0.7)],
               s.vertical([(0, "#6ac07a"), (1, "#2e8a5a")]), sw=5)
    _pagoda(s, 560, 800)
    # Pond under the bridge.
    s.path("M980,1010 C980,900 1120,850 1450,850 C1780,850 1920,900 1920,1010Z",
           fill=s.linear([(0, "#8ae0ff"), (1, "#3a9ae0")], 0, 850, 0, 1000), stroke=OUT, sw=6)
    s.line("M1100,930 Q1160,920 1220,930 M1660,950 Q1720,940 1780,950 M1380,970 Q1450,960 1520,970", "#ffffff", 5,
           0.6)
    for x, y, c in ((1120, 960, "#ff7a2e"), (1790, 920, "#ffffff")):
        _koi(s, x, y, c)
    s.open(fill="#5ac06a", stroke=OUT, stroke_width=4)
    for x, y, r in ((1060, 900, 26), (1840, 980, 30), (1500, 990, 22)):
        s.path(f"M{x},{y} L{x + r},{y - 6} A{r},{r * 0.55} 0 1 1 {x + r},{y + 6}Z", fill=None)
    s.close()
    _bridge(s)
    _cherry_tree(s, 1820, 830)
    s.card_band(color="#3a1a4a", alpha=0.3)

    # A blossom branch reaching in from the top-left corner.
    _branches(s, ["M-20,40 Q200,90 420,60", "M200,76 Q260,120 320,136"], 16)
    twig = [(420, 56, 46), (350, 40, 40), (320, 132, 40), (240, 80, 38), (470, 86, 34), (130, 60, 34)]
    s.blob(twig, s.radial([(0, BLOSSOM[0]), (0.5, BLOSSOM[1]), (1, BLOSSOM[2])], 150, 0, 220), sw=5)
    _petal_dots(s, twig)
    _petals(s, rng, 36, (470, 170, 1730, 880))
