"""Room 2, Dino Land: a smoking volcano over the jungle, friendly dinosaurs and big ferns."""

import math

from props import cloud, sky
from common import palette
from common.canvas import OUT, n, ridge_path

# Long-neck dinosaur facing right, feet on y = 0, about 660 x 410.
SAUROPOD = [
    ("M", (-340, -34)), ("C", (-260, -80), (-190, -170), (-90, -195)), ("C", (10, -215), (100, -195), (140, -160)),
    ("C", (180, -220), (205, -330), (240, -380)), ("C", (260, -410), (320, -410), (330, -385)),
    ("C", (340, -370), (330, -355), (300, -352)), ("C", (270, -350), (255, -300), (235, -240)),
    ("C", (215, -180), (205, -140), (188, -100)), ("L", (190, 0)), ("L", (126, 0)), ("L", (122, -70)),
    ("C", (80, -62), (-20, -62), (-64, -70)), ("L", (-66, 0)), ("L", (-132, 0)), ("L", (-138, -90)),
    ("C", (-200, -84), (-270, -54), (-340, -34)),
]

# Plated dinosaur facing left, feet on y = 0, about 470 x 150 without its plates.
STEGO = [
    ("M", (230, -50)), ("C", (160, -72), (110, -125), (40, -136)), ("C", (-40, -150), (-110, -118), (-140, -80)),
    ("C", (-160, -72), (-190, -74), (-214, -64)), ("C", (-238, -56), (-242, -34), (-220, -28)),
    ("C", (-195, -24), (-170, -30), (-150, -36)), ("L", (-142, 0)), ("L", (-100, 0)), ("L", (-96, -34)),
    ("C", (-40, -30), (20, -30), (60, -40)), ("L", (60, 0)), ("L", (106, 0)), ("L", (110, -50)),
    ("C", (150, -54), (200, -46), (230, -50)),
]


def _outline(shape, x, y, k):
    d = []
    for cmd, *p in shape:
        d.append(cmd + " ".join(f"{n(x + px * k)},{n(y + py * k)}" for px, py in p))
    return "".join(d) + "Z"


def _eye(s, x, y, r):
    s.el("circle", cx=n(x), cy=n(y), r=n(r), fill="#ffffff", stroke=OUT, stroke_width=n(r * 0.45))
    s.el("circle", cx=n(x + r * 0.25), cy=n(y + r * 0.1), r=n(r * 0.55), fill=OUT)
    s.el("circle", cx=n(x + r * 0.05), cy=n(y - r * 0.2), r=n(r * 0.22), fill="#ffffff")


def _sauropod(s, x, y, k):
    d = _outline(SAUROPOD, x, y, k)
    s.path(d, fill=OUT, fill_opacity=0.25, transform="translate(12,10)")
    s.path(d, fill=s.radial([(0, "#9ad8a8"), (0.6, "#4f9f86"), (1, "#2f6f6a")], x - 60 * k, y - 260 * k, 460 * k),
           stroke=OUT, sw=7)
    s.path(_outline([("M", (-60, -72)), ("C", (-10, -58), (80, -58), (122, -74)), ("C", (80, -104), (-20, -104),
                                                                                    (-60, -72))], x, y, k),
           fill="#c8f0c0", fill_opacity=0.35)
    s.open(fill="#2f6f6a", fill_opacity=0.55)
    for px, py, r in ((-60, -150, 16), (-10, -165, 12), (40, -158, 14), (90, -148, 10), (-110, -128, 10)):
        s.el("circle", cx=n(x + px * k), cy=n(y + py * k), r=n(r * k))
    s.close()
    s.line(f"M{n(x - 60 * k)},{n(y - 182 * k)} C{n(x)},{n(y - 200 * k)} {n(x + 80 * k)},{n(y - 196 * k)} "
           f"{n(x + 150 * k)},{n(y - 200 * k)}", "#ffffff", 6 * k, 0.45)
    _eye(s, x + 300 * k, y - 385 * k, 9 * k)
    s.line(f"M{n(x + 306 * k)},{n(y - 362 * k)} Q{n(x + 318 * k)},{n(y - 360 * k)} {n(x + 326 * k)},{n(y - 370 * k)}",
           OUT, 4 * k)
    s.el("ellipse", cx=n(x + 292 * k), cy=n(y - 366 * k), rx=n(9 * k), ry=n(5 * k), fill=palette.ticketPink, fill_opacity=0.6)


def _stego(s, x, y, k):
    # Back plates first so the body overlaps their roots.
    for px, py, h, lean in ((-100, -110, 56, -20), (-55, -138, 70, -10), (0, -146, 78, 0), (55, -136, 70, 10),
                            (105, -112, 58, 18), (150, -86, 44, 26)):
        a = math.radians(lean)
        tip = (x + (px + h * math.sin(a)) * k, y + (py - h * math.cos(a)) * k)
        l = (x + (px - 26) * k, y + (py + 20) * k)
        r = (x + (px + 26) * k, y + (py + 20) * k)
        s.path(f"M{n(l[0])},{n(l[1])} Q{n(l[0] - 4 * k)},{n(tip[1] + 24 * k)} {n(tip[0])},{n(tip[1])} "
               f"Q{n(r[0] + 4 * k)},{n(tip[1] + 24 * k)} {n(r[0])},{n(r[1])}Z",
               fill=s.vertical([(0, "#ffb070"), (1, "#ff7a3a")]), stroke=OUT, sw=5)
    for px, py, ang in ((205, -56, 40), (225, -52, 80)):
        a = math.radians(ang)
        s.path(f"M{n(x + (px - 8) * k)},{n(y + py * k)} L{n(x + (px + 40 * math.cos(a)) * k)},"
               f"{n(y + (py - 40 * math.sin(a)) * k)} L{n(x + (px + 8) * k)},{n(y + py * k)}Z",
               fill=palette.cardCream, stroke=OUT, sw=4)
    d = _outline(STEGO, x, y, k)
    s.path(d, fill=OUT, fill_opacity=0.25, transform="translate(10,8)")
    s.path(d, fill=s.radial([(0, "#fff09a"), (0.55, "#f2b63a"), (1, "#c07a20")], x - 80 * k, y - 170 * k, 360 * k),
           stroke=OUT, sw=7)
    s.path(_outline([("M", (-80, -40)), ("C", (-20, -24), (50, -26), (100, -46)), ("C", (40, -70), (-40, -70),
                                                                                    (-80, -40))], x, y, k),
           fill=palette.cardCream, fill_opacity=0.45)
    _eye(s, x - 200 * k, y - 56 * k, 8 * k)
    s.line(f"M{n(x - 228 * k)},{n(y - 36 * k)} Q{n(x - 214 * k)},{n(y - 30 * k)} {n(x - 200 * k)},{n(y - 36 * k)}",
           OUT, 4 * k)


def _pterosaur(s, x, y, k, flip=False):
    f = -1 if flip else 1
    p = [(0, 0), (-40, -22), (-95, -14), (-60, 4), (-20, 8), (0, 20), (20, 8), (60, 4), (95, -14), (40, -22)]
    d = "M" + " L".join(f"{n(x + px * k * f)},{n(y + py * k)}" for px, py in p) + "Z"
    s.path(d, fill="#6a4a8a", fill_opacity=0.8, stroke=OUT, sw=3, stroke_opacity=0.6)
    s.path(f"M{n(x)},{n(y - 4 * k)} L{n(x + 30 * k * f)},{n(y - 14 * k)} L{n(x + 6 * k * f)},{n(y + 6 * k)}Z",
           fill="#6a4a8a", fill_opacity=0.8)


def frond(s, x, y, angle, length, width, fill, leaflets=7, curl=0.35, sw=4):
    """A fern leaf: a curved stem with rounded leaflets on both sides, as one outlined path."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    bend = length * curl

    def at(t):
        # Quadratic bend towards the leaf's right side.
        px = x + dx * length * t + nx * bend * t * t
        py = y + dy * length * t + ny * bend * t * t
        tx = dx * length + nx * bend * 2 * t
        ty = dy * length + ny * bend * 2 * t
        m = math.hypot(tx, ty)
        return px, py, tx / m, ty / m

    sides = {1: [], -1: []}
    for i in range(leaflets + 1):
        t = 0.06 + 0.94 * i / leaflets
        px, py, tx, ty = at(t)
        w = width * (0.55 + 0.6 * math.sin(math.pi * min(1.0, t * 1.15))) * (1.1 - 0.75 * t)
        for side in (1, -1):
            sides[side].append((px, py, -ty * side, tx * side, tx, ty, w))
    tip_x, tip_y, _, _ = at(1.0)
    d = [f"M{n(x)},{n(y)}"]

    def lobe(a, b):
        # Rounded leaflet from stem point a to stem point b, reaching out and forward.
        ax, ay, ox, oy, tx, ty, w = a
        bx, by, _, _, _, _, _ = b
        c1 = (ax + ox * w * 1.05 + tx * w * 0.2, ay + oy * w * 1.05 + ty * w * 0.2)
        c2 = (bx + ox * w * 1.0 + tx * w * 0.7, by + oy * w * 1.0 + ty * w * 0.7)
        return f"C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(bx)},{n(by)}"

    left = sides[1]
    for i in range(1, len(left)):
        d.append(lobe(left[i - 1], left[i]))
    d.append(f"L{n(tip_x)},{n(tip_y)} L{n(sides[-1][-1][0])},{n(sides[-1][-1][1])}")
    right = sides[-1]
    for i in range(len(right) - 1, 0, -1):
        a, b = right[i], right[i - 1]
        # Same lobe shape walked backwards along the other side.
        ax, ay, ox, oy, tx, ty, w = b
        bx, by = a[0], a[1]
        c2 = (ax + ox * w * 1.05 + tx * w * 0.2, ay + oy * w * 1.05 + ty * w * 0.2)
        c1 = (bx + ox * w * 1.0 + tx * w * 0.7, by + oy * w * 1.0 + ty * w * 0.7)
        d.append(f"C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(ax)},{n(ay)}")
    d.append(f"L{n(x)},{n(y)}Z")
    s.path("".join(d), fill=fill, stroke=OUT, sw=sw)
    stem = " ".join(f"{n(p[0])},{n(p[1])}" for p in (at(t / 8)[:2] for t in range(9)))
    s.line("M" + stem, "#1e5a2e", 3, 0.6)


def _fern(s, x, y, spread, fill, scale=1.0, flip=False):
    for i, ang in enumerate(spread):
        a = 180 - ang if flip else ang
        frond(s, x, y, a, (330 - abs(ang + 90) * 1.4) * scale, 34 * scale, fill,
              curl=-0.3 if (ang < -90) != flip else 0.3)


def _cycad(s, x, y, h, flip=False):
    f = -1 if flip else 1
    trunk = (f"M{n(x - 26)},{n(y)} Q{n(x - 20 + 20 * f)},{n(y - h * 0.5)} {n(x - 12 + 40 * f)},{n(y - h)} "
             f"L{n(x + 12 + 40 * f)},{n(y - h)} Q{n(x + 20 + 20 * f)},{n(y - h * 0.5)} {n(x + 26)},{n(y)}Z")
    s.path(trunk, fill=s.vertical([(0, "#c08858"), (1, "#7a4a2a")]), stroke=OUT, sw=6)
    d = []
    for i in range(1, 7):
        t = i / 7
        cx = x + 40 * f * t * t + 20 * f * t * (1 - t)
        d.append(f"M{n(cx - 22)},{n(y - h * t + 6)} Q{n(cx)},{n(y - h * t - 6)} {n(cx + 22)},{n(y - h * t + 6)}")
    s.line("".join(d), "#5a3018", 4, 0.7)
    top = (x + 40 * f, y - h)
    green = s.linear([(0, "#9ee86a"), (1, "#3c9a3e")], 0, top[1] - 160, 0, top[1] + 80)
    for ang in (-165, -130, -100, -80, -50, -15):
        frond(s, top[0], top[1], ang, 200, 24, green, leaflets=7, curl=-0.5 if ang < -90 else 0.5)


def _nest(s, x, y):
    s.path(f"M{x - 110},{y} Q{x - 110},{y + 50} {x},{y + 52} Q{x + 110},{y + 50} {x + 110},{y}Z",
           fill=s.vertical([(0, "#d8a05a"), (1, "#8a5a2a")]), stroke=OUT, sw=6)
    for ex, ey, r, c in ((x - 50, y - 30, 38, "#bff0ff"), (x + 48, y - 26, 34, "#ffd6ee"), (x, y - 46, 42, "#fff6b0")):
        s.el("ellipse", cx=n(ex), cy=n(ey), rx=n(r * 0.78), ry=n(r), fill=s.ball("#ffffff", c, c),
             stroke=OUT, stroke_width=6)
        s.open(fill=palette.energyCyan if c != "#bff0ff" else palette.ticketPink, fill_opacity=0.55)
        s.el("circle", cx=n(ex - r * 0.2), cy=n(ey - r * 0.1), r=n(r * 0.16))
        s.el("circle", cx=n(ex + r * 0.3), cy=n(ey + r * 0.35), r=n(r * 0.12))
        s.close()
    s.line(f"M{x - 104},{y + 8} Q{x},{y + 26} {x + 104},{y + 8} M{x - 96},{y + 26} Q{x},{y + 42} {x + 96},{y + 26}",
           "#6a3e1a", 4, 0.6)


def _volcano(s):
    cone = ("M1060,680 C1220,560 1330,400 1400,290 Q1420,262 1450,262 L1560,262 Q1590,262 1610,290 "
            "C1680,400 1790,560 1950,680Z")
    s.path(cone, fill=OUT, fill_opacity=0.2, transform="translate(16,10)")
    s.path(cone, fill=s.radial([(0, "#d89a8a"), (0.55, "#9a5e66"), (1, "#6a3c52")], 1360, 300, 520), stroke=OUT, sw=7)
    # Lava: a pool in the crater and streams down the flank.
    lava = s.linear([(0, "#fff27a"), (0.4, "#ffb030"), (1, palette.daub)], 0, 260, 0, 640)
    s.path("M1440,272 Q1500,300 1570,272 L1560,262 L1450,262Z", fill="#fff27a", stroke=OUT, sw=5)
    s.path("M1470,276 Q1480,330 1450,380 Q1420,430 1440,490 Q1452,540 1420,600 L1448,606 Q1482,540 1470,486 "
           "Q1460,430 1494,380 Q1516,330 1512,282Z", fill=lava, stroke=OUT, sw=5)
    s.path("M1540,280 Q1560,330 1600,370 Q1640,410 1636,460 L1660,456 Q1664,400 1624,360 Q1590,320 1572,278Z",
           fill=lava, stroke=OUT, sw=5)
    s.line("M1330,410 Q1300,470 1240,540 M1690,470 Q1740,540 1800,600", "#5a2e44", 6, 0.4)
    s.line("M1380,320 Q1360,350 1340,380", "#ffffff", 8, 0.35)
    # Smoke drifting up and to the left.
    smoke = s.linear([(0, "#ffffff"), (1, "#c8c0d8")], 0, 40, 0, 260)
    for cx, cy, k in ((1500, 220, 1.0), (1430, 140, 0.8), (1330, 78, 0.65)):
        circles = [(cx - 40 * k, cy, 42 * k), (cx + 10 * k, cy - 22 * k, 50 * k), (cx + 55 * k, cy + 6 * k, 38 * k),
                   (cx + 10 * k, cy + 18 * k, 40 * k)]
        s.blob(circles, smoke, sw=5, stroke="#5a4a7a", shadow=(6, 6, 0.1))


def draw(s, rng):
    sky(s, [(0, "#5cc4ff"), (0.35, "#a8e2ff"), (0.55, "#ffe6b0"), (0.7, "#ffc98a"), (1, "#ffc98a")])
    s.el("circle", cx=420, cy=170, r=70, fill=s.ball("#fffbd0", palette.starYellow, "#ffb020"), stroke=OUT, stroke_width=6)
    s.el("circle", cx=420, cy=170, r=150, fill=s.radial([(0, "#fff6b0", 0.5), (1, "#fff6b0", 0)], 420, 170, 150))
    cloud(s, 160, 110, 0.7)
    cloud(s, 860, 150, 0.6, flip=True)
    cloud(s, 2000, 170, 0.8, flip=True)
    _pterosaur(s, 720, 110, 0.7)
    _pterosaur(s, 1900, 300, 0.55, flip=True)
    _pterosaur(s, 1100, 220, 0.45)

    # Far purple mountains, then the volcano rising out of the jungle.
    s.path(ridge_path([(-40, 520), (160, 430), (330, 470), (560, 400), (760, 480), (980, 440), (1200, 520),
                       (1800, 470), (2000, 410), (2240, 480)]),
           fill=s.linear([(0, "#c8a8e0"), (1, "#a888c8")], 0, 400, 0, 600), stroke="#5a4a8a", sw=4, stroke_opacity=0.5)
    _volcano(s)
    s.path(ridge_path([(-40, 640), (240, 600), (520, 630), (820, 596), (1100, 640), (1400, 610), (1700, 650),
                       (2000, 606), (2240, 640)]),
           fill=s.linear([(0, "#8ad46a"), (1, "#4aa24a")], 0, 590, 0, 1000), stroke=OUT, sw=6)
    # Jungle bushes along the far edge of the clearing.
    bush = s.linear([(0, "#6cc25a"), (1, "#2e8a4a")], 0, 560, 0, 680)
    for cx in (60, 300, 880, 1180, 1720, 2120):
        s.blob([(cx - 60, 650, 44), (cx, 628, 56), (cx + 64, 650, 42)], bush, sw=5)
    _cycad(s, 230, 720, 230)
    _cycad(s, 1980, 730, 250, flip=True)
    _sauropod(s, 760, 760, 0.95)
    _stego(s, 1560, 800, 0.85)
    s.card_band(alpha=0.32)

    fern_green = s.linear([(0, "#a6ec70"), (1, "#3a9a40")], 0, 700, 0, 1000)
    _fern(s, 80, 1010, (-150, -125, -100, -78, -55), fern_green, 1.3)
    _fern(s, 2120, 1010, (-150, -125, -100, -78, -55), fern_green, 1.3, flip=True)
    _fern(s, 1080, 1020, (-130, -105, -80, -55), fern_green, 0.7)
    _nest(s, 420, 930)
    for x in (640, 1400, 1760):
        s.blob([(x - 40, 985, 34), (x, 968, 44), (x + 46, 984, 32)], bush, sw=5)
