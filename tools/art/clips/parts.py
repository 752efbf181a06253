"""The pictures the clips move, one SVG part each (see common/shapes.py for what may be drawn)."""

import math

import zibbo
from common import palette
from common.colour import dark, light
from common.shapes import (
    OUT,
    Svg,
    circle,
    ellipse,
    gloss,
    line,
    num,
    path,
    pointed_star_d,
    poly,
    rays_d,
    rrect,
    shadow_path,
    sparkle_d,
    star_d,
    wedge_d,
)

GOLD = palette.gold
PINK = palette.ticketPink
CYAN = palette.energyCyan
ORANGE = palette.keyOrange
YELLOW = palette.starYellow
GREEN = palette.successGreen
RED = palette.dangerRed
DAUB = palette.daub
PURPLE = palette.purple
CREAM = palette.cardCream


class Part(Svg):
    """A clip part. Its round shading has a slightly larger, brighter spot than the
    sprites' (the parts are seen moving and small), and one gradient per light position."""

    def ball(self, base, cx=0.34, cy=0.28, r=0.8):
        return self.radial(
            "b" + base.lstrip("#") + num(cx * 100) + num(cy * 100),
            [(0, light(base, 0.62)), (0.38, base), (0.85, dark(base, 0.3)), (1, dark(base, 0.3))],
            cx, cy, r,
        )


# --- small effects ----------------------------------------------------------------------


def bubble(d=24):
    s = Part(d, d)
    c, r = d / 2, d / 2 - 2
    fill = s.radial("bub", [(0, "#ffffff", 0.1), (0.65, "#aeecff", 0.35), (1, CYAN, 0.75)], 0.5, 0.5, 0.5)
    s.add(circle(c, c, r, fill=fill, stroke=OUT, stroke_width=1.8))
    s.add(gloss(c, c, r - 2.2, 195, 265, 2.4, 0.9))
    s.add(circle(c + r * 0.4, c + r * 0.42, r * 0.14, fill="#ffffff", fill_opacity=0.8))
    return s


def blob_d(cx, cy, r, bumps, seed=0.0):
    """A round splash with soft lobes (an ink blot)."""
    pts = []
    n = len(bumps)
    for i in range(n * 2):
        a = math.radians(360.0 * i / (n * 2) - 90 + seed)
        rr = r * (bumps[i // 2] if i % 2 == 0 else 0.82)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = []
    m = len(pts)
    for i in range(m):
        p, q = pts[i], pts[(i + 1) % m]
        mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        if i == 0:
            d.append("M%s,%s" % (num(mid[0]), num(mid[1])))
        else:
            d.append("Q%s,%s %s,%s" % (num(p[0]), num(p[1]), num(mid[0]), num(mid[1])))
    p = pts[0]
    q = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    d.append("Q%s,%s %s,%s Z" % (num(p[0]), num(p[1]), num(q[0]), num(q[1])))
    return " ".join(d)


def splat(color=DAUB, d=64):
    s = Part(d, d)
    c = d / 2
    shape = blob_d(c, c, d * 0.4, [1.12, 0.96, 1.18, 1.0, 1.1, 0.94, 1.16, 1.02], 12)
    s.add(shadow_path(shape, 2.5, 3))
    s.add(path(shape, fill=s.ball(color), stroke=OUT, stroke_width=3.4, stroke_linejoin="round"))
    s.add(gloss(c, c, d * 0.3, 190, 262, 2.4, 0.75))
    return s


def drop(color=DAUB, d=16):
    s = Part(d, d)
    c = d / 2
    s.add(circle(c, c, c - 2, fill=s.ball(color), stroke=OUT, stroke_width=2))
    s.add(circle(c - 1.6, c - 1.8, 1.6, fill="#ffffff", fill_opacity=0.8))
    return s


def ring(color=DAUB, d=60, width=5, ink=True):
    s = Part(d, d)
    c = d / 2
    r = c - width - 2
    if ink:
        s.add(circle(c, c, r, fill="none", stroke=OUT, stroke_width=width + 3.5))
    s.add(circle(c, c, r, fill="none", stroke=light(color, 0.25), stroke_width=width))
    return s


def rays(color, d=140, n=12, width=13, soft=True):
    s = Part(d, d)
    c = d / 2
    fill = s.radial("ray" + color.lstrip("#"),
                    [(0, "#ffffff", 0.95), (0.35, light(color, 0.35), 0.85), (1, color, 0)] if soft else
                    [(0, "#ffffff"), (0.5, light(color, 0.3)), (1, color)], 0.5, 0.5, 0.5)
    s.add(path(rays_d(c, c, d * 0.04, d * 0.5, n, width), fill=fill))
    return s


def flash(color, d=90):
    s = Part(d, d)
    c = d / 2
    s.add(circle(c, c, c, fill=s.glow(color)))
    return s


def sparkle(color="#ffffff", d=30, ink=True):
    s = Part(d, d)
    c = d / 2
    shape = sparkle_d(c, c, c - 3)
    if ink:
        s.add(path(shape, fill=color, stroke=OUT, stroke_width=2.2, stroke_linejoin="round"))
    else:
        s.add(path(shape, fill=color))
    s.add(circle(c, c, c * 0.16, fill="#ffffff"))
    return s


def star(color=YELLOW, d=120, shade=True):
    s = Part(d, d)
    c = d / 2
    shape = star_d(c, c * 1.04, d * 0.45, d * 0.21, 5, k=0.12)
    s.add(shadow_path(shape, d * 0.03, d * 0.035))
    s.add(path(shape, fill=s.ball(color, 0.38, 0.3), stroke=OUT, stroke_width=d * 0.05, stroke_linejoin="round"))
    if shade:
        s.add(line("M%s,%s L%s,%s" % (num(c - d * 0.06), num(d * 0.2), num(c - d * 0.12), num(d * 0.34)),
                   "#ffffff", d * 0.045, 0.85))
    return s


# --- Zibbo ------------------------------------------------------------------------------

# Zibbo's pieces keep the lobby sprite's coordinates: each is a window onto the same
# 400 x 460 drawing, centred where the piece turns.
ZIBBO_DEFS = zibbo.DEFS


def _zibbo(w, h, box, lines):
    s = Part(w, h, box=box)
    s.defs.append(ZIBBO_DEFS)
    s.add(lines)
    return s


def zibbo_body():
    return _zibbo(400, 460, (0, 0, 400, 460), zibbo.BODY)


ARM_BOX = (6, 120, 160, 284)  # centred on the shoulder (86, 262)


def zibbo_arm():
    return _zibbo(160, 284, ARM_BOX, zibbo.ARM)


def zibbo_wave():
    return _zibbo(160, 284, ARM_BOX, zibbo.WAVE)


EYES_BOX = (100, 128, 200, 144)  # centre (200, 200)


def zibbo_eyes():
    return _zibbo(200, 144, EYES_BOX, zibbo.EYES)


def zibbo_eyes_happy():
    lines = [
        line("M120,224 Q154,172 188,224", OUT, 13),
        line("M212,224 Q246,172 280,224", OUT, 13),
        line("M126,146 Q146,132 170,140", OUT, 9),
        line("M230,140 Q254,132 274,146", OUT, 9),
    ]
    return _zibbo(200, 144, EYES_BOX, lines)


def _lid(cx, cy, rx, ry, x0, y0, x1, y1):
    """The part of an eye above the line (x0,y0)-(x1,y1): a drooping upper lid."""
    slope = (y1 - y0) / (x1 - x0)
    cut = lambda x: y0 + (x - x0) * slope
    pts = []
    steps = 96
    prev = None
    for i in range(steps + 1):
        a = 2 * math.pi * i / steps
        p = (cx + rx * math.cos(a), cy + ry * math.sin(a))
        above = p[1] < cut(p[0])
        if prev is not None and above != prev[1]:
            # the crossing, found by halving
            lo, hi = prev[2], a
            for _ in range(30):
                mid = (lo + hi) / 2
                q = (cx + rx * math.cos(mid), cy + ry * math.sin(mid))
                if (q[1] < cut(q[0])) == prev[1]:
                    lo = mid
                else:
                    hi = mid
            pts.append((cx + rx * math.cos(lo), cy + ry * math.sin(lo)))
        if above:
            pts.append(p)
        prev = (p, above, a)
    mx = sum(p[0] for p in pts) / len(pts)
    my = sum(p[1] for p in pts) / len(pts)
    pts.sort(key=lambda p: math.atan2(p[1] - my, p[0] - mx))
    return pts


def zibbo_eyes_sad():
    s = Part(200, 144, box=EYES_BOX)
    s.defs.append(ZIBBO_DEFS)
    for cx, inner in ((154, 1), (246, -1)):
        s.add(ellipse(cx, 214, 37, 41, fill="url(#eye)", stroke=OUT, stroke_width=9))
        s.add(ellipse(cx + 2 * inner, 232, 22, 24, fill="url(#iris)"))
        s.add(circle(cx - 5 + 2 * inner, 224, 8, fill="#ffffff"))
        s.add(circle(cx + 8 + 2 * inner, 242, 3.5, fill="#ffffff", fill_opacity=0.9))
        # the lid droops towards the outer corner
        outer_x, inner_x = cx - 46 * inner, cx + 46 * inner
        pts = _lid(cx, 214, 41.5, 45.5, outer_x, 216, inner_x, 190)
        s.add(poly(pts, fill=palette.violet, stroke=OUT, stroke_width=9, stroke_linejoin="round"))
    s.add(line("M124,150 Q150,146 172,128", OUT, 9))
    s.add(line("M228,128 Q250,146 276,150", OUT, 9))
    return s


MOUTH_BOX = (150, 256, 100, 70)  # centre (200, 291)


def zibbo_mouth():
    return _zibbo(100, 70, MOUTH_BOX, zibbo.MOUTH)


def zibbo_mouth_sad():
    lines = [
        path("M166,308 Q200,268 234,308 Q200,294 166,308 Z", fill="#4a0f3a", stroke=OUT,
             stroke_width=8, stroke_linejoin="round"),
        path("M184,300 Q200,290 216,300 Q200,297 184,300 Z", fill="#ff6fae"),
    ]
    return _zibbo(100, 70, MOUTH_BOX, lines)


def tear(w=30, h=44):
    s = Part(w, h)
    cx = w / 2
    r = w / 2 - 3
    d = "M%s,3 Q%s,%s %s,%s A%s,%s 0 0 1 %s,%s Q%s,%s %s,3 Z" % (
        num(cx), num(cx + r), num(h * 0.45), num(cx + r), num(h - r - 3), num(r), num(r),
        num(cx - r), num(h - r - 3), num(cx - r), num(h * 0.45), num(cx))
    s.add(path(d, fill=s.ball(CYAN, 0.4, 0.55, 0.7), stroke=OUT, stroke_width=3, stroke_linejoin="round"))
    s.add(ellipse(cx - r * 0.35, h - r - 5, r * 0.22, r * 0.35, fill="#ffffff", fill_opacity=0.85))
    return s


def ground_shadow(w=270, h=40):
    s = Part(w, h)
    s.add(ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 5, fill=OUT, fill_opacity=0.35))
    return s


def heart(color=PINK, d=44):
    s = Part(d, d)
    c = d / 2
    k = d / 44.0
    sh = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        num(c), num(38 * k), num(2 * k), num(22 * k), num(10 * k), num(2 * k), num(c), num(13 * k),
        num(34 * k), num(2 * k), num(42 * k), num(22 * k), num(c), num(38 * k))
    s.add(path(sh, fill=s.ball(color, 0.35, 0.3), stroke=OUT, stroke_width=3, stroke_linejoin="round"))
    s.add(ellipse(14 * k, 14 * k, 4 * k, 2.6 * k, fill="#ffffff", fill_opacity=0.8))
    return s


# --- the knight on horseback ------------------------------------------------------------


def horse():
    s = Part(300, 240)
    coat = s.ball("#ece8f6", 0.35, 0.25)
    mane = s.ball("#b0703a", 0.35, 0.3)
    hoof = dark("#6a5a80", 0.3)
    sw = 7
    # tail, far legs, body, near legs, neck and head, in drawing order
    s.add(path("M66,104 Q30,108 26,150 Q40,134 50,146 Q48,126 70,120 Z", fill=mane, stroke=OUT,
               stroke_width=6, stroke_linejoin="round"))
    for x in (96, 196):
        s.add(rrect(x, 140, 22, 72, 10, fill=s.ball("#d4cde6", 0.35, 0.2), stroke=OUT, stroke_width=6))
        s.add(rrect(x - 2, 200, 26, 18, 6, fill=hoof, stroke=OUT, stroke_width=5))
    s.add(ellipse(150, 122, 94, 50, fill=coat, stroke=OUT, stroke_width=sw))
    for x in (76, 178):
        s.add(rrect(x, 146, 24, 74, 11, fill=coat, stroke=OUT, stroke_width=6))
        s.add(rrect(x - 2, 204, 28, 20, 7, fill=hoof, stroke=OUT, stroke_width=5))
    s.add(path("M206,110 Q214,62 246,40 L270,72 Q246,90 240,132 Z", fill=coat, stroke=OUT,
               stroke_width=sw, stroke_linejoin="round"))
    s.add(path("M214,70 Q222,40 246,28 Q236,52 240,60 Q228,64 226,84 Q216,92 214,70 Z", fill=mane,
               stroke=OUT, stroke_width=5, stroke_linejoin="round"))
    s.add(path("M238,46 Q246,22 268,24 Q290,26 292,52 Q294,70 278,76 Q256,80 242,66 Z", fill=coat,
               stroke=OUT, stroke_width=sw, stroke_linejoin="round"))
    s.add(path("M246,30 L248,10 L262,26 Z", fill=coat, stroke=OUT, stroke_width=5, stroke_linejoin="round"))
    s.add(circle(264, 42, 5.5, fill=OUT))
    s.add(circle(262.5, 40.5, 1.8, fill="#ffffff"))
    s.add(ellipse(284, 62, 4, 3, fill=dark("#ece8f6", 0.5)))
    # saddle blanket with a gold trim
    s.add(path("M118,80 Q150,68 182,80 L186,112 Q150,122 114,112 Z", fill=s.ball(RED, 0.4, 0.3),
               stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    s.add(line("M120,106 Q150,115 182,106", GOLD, 5))
    s.add(gloss(150, 122, 80, 200, 250, 3.0, 0.55))
    return s


KNIGHT_W, KNIGHT_H = 130, 150


def knight_body():
    s = Part(KNIGHT_W, KNIGHT_H)
    s.defs.append(ZIBBO_DEFS)
    cx, cy, r = 65, 92, 48
    s.add(circle(cx, cy, r, fill="url(#body)", stroke=OUT, stroke_width=7))
    s.add(gloss(cx, cy, r - 6, 195, 262, 2.8, 0.6))
    s.add(ellipse(cx - 30, cy + 12, 9, 6, fill=PINK, fill_opacity=0.6))
    s.add(ellipse(cx + 30, cy + 12, 9, 6, fill=PINK, fill_opacity=0.6))
    # the barber's-basin helmet, gold, with its brim
    s.add(path("M23,62 Q30,18 65,16 Q100,18 107,62 Z", fill="url(#gold)", stroke=OUT, stroke_width=6,
               stroke_linejoin="round"))
    s.add(rrect(12, 56, 106, 14, 7, fill="url(#gold)", stroke=OUT, stroke_width=6))
    s.add(line("M40,44 Q44,28 60,24", "#ffffff", 5, 0.8))
    s.add(path("M61,16 L65,2 L69,16 Z", fill=RED, stroke=OUT, stroke_width=4, stroke_linejoin="round"))
    return s


def knight_eyes(kind):
    s = Part(70, 40)
    s.defs.append(ZIBBO_DEFS)
    for cx in (17, 53):
        if kind == "happy":
            s.add(line("M%s,26 Q%s,8 %s,26" % (num(cx - 11), num(cx), num(cx + 11)), OUT, 6))
            continue
        s.add(ellipse(cx, 20, 12, 14, fill="url(#eye)", stroke=OUT, stroke_width=4))
        dy = 5 if kind == "sad" else 2
        s.add(ellipse(cx, 20 + dy, 7, 8, fill="url(#iris)"))
        s.add(circle(cx - 2.5, 17 + dy, 2.6, fill="#ffffff"))
        if kind == "sad":
            inner = 1 if cx < 35 else -1
            pts = _lid(cx, 20, 14, 16, cx - 15 * inner, 20, cx + 15 * inner, 11)
            s.add(poly(pts, fill=palette.violet, stroke=OUT, stroke_width=4, stroke_linejoin="round"))
    return s


def knight_mouth(kind):
    s = Part(40, 24)
    if kind == "sad":
        s.add(line("M8,18 Q20,6 32,18", OUT, 5))
    else:
        s.add(path("M6,6 Q20,12 34,6 Q32,22 20,22 Q8,22 6,6 Z", fill="#4a0f3a", stroke=OUT,
                   stroke_width=4, stroke_linejoin="round"))
    return s


LANCE_W, LANCE_H = 320, 40  # centred on the grip


def lance():
    s = Part(LANCE_W, LANCE_H)
    wood = s.linear("wood", [(0, "#e0a262"), (0.5, palette.wood), (1, "#8a4c1e")])
    steel = s.linear("steel", [(0, "#ffffff"), (0.5, "#d8d8e8"), (1, "#8c8ca8")])
    s.add(rrect(150, 15, 130, 10, 5, fill=wood, stroke=OUT, stroke_width=4))
    s.add(path("M278,11 L316,20 L278,29 Z", fill=steel, stroke=OUT, stroke_width=4, stroke_linejoin="round"))
    s.add(path("M160,6 L176,6 L176,34 L160,34 Z", fill="url(#gold)", stroke=OUT, stroke_width=4,
               stroke_linejoin="round"))
    s.defs.append(ZIBBO_DEFS)
    s.add(circle(160, 20, 13, fill="url(#body)", stroke=OUT, stroke_width=5))
    return s


# --- slot symbols -----------------------------------------------------------------------


def cherry(d=96):
    s = Part(d, d)
    red = s.ball(RED, 0.35, 0.3)
    s.add(line("M34,62 Q40,34 60,18", OUT, 9))
    s.add(line("M66,66 Q62,38 60,18", OUT, 9))
    s.add(line("M34,62 Q40,34 60,18", "#3a8a2e", 4))
    s.add(line("M66,66 Q62,38 60,18", "#3a8a2e", 4))
    s.add(path("M60,18 Q78,4 90,16 Q76,28 60,18 Z", fill=s.ball(GREEN, 0.3, 0.3), stroke=OUT, stroke_width=4,
               stroke_linejoin="round"))
    for cx, cy in ((32, 68), (66, 72)):
        s.add(circle(cx + 2, cy + 3, 19, fill=OUT, fill_opacity=0.45))
        s.add(circle(cx, cy, 18, fill=red, stroke=OUT, stroke_width=5))
        s.add(gloss(cx, cy, 13, 195, 262, 2.5, 0.85))
    return s


def bell(d=96):
    s = Part(d, d)
    body = "M48,12 Q70,12 72,42 Q74,64 86,72 L86,78 L10,78 L10,72 Q22,64 24,42 Q26,12 48,12 Z"
    s.add(shadow_path(body, 3, 3))
    s.add(path(body, fill=s.ball(GOLD, 0.35, 0.3), stroke=OUT, stroke_width=5.5, stroke_linejoin="round"))
    s.add(circle(48, 84, 8, fill=s.ball(ORANGE), stroke=OUT, stroke_width=4.5))
    s.add(circle(48, 10, 6, fill=s.ball(GOLD), stroke=OUT, stroke_width=4))
    s.add(line("M36,24 Q30,36 31,52", "#ffffff", 5, 0.85))
    return s


def seven(d=96):
    s = Part(d, d)
    shape = "M18,14 L80,14 L80,28 Q56,52 50,86 L30,86 Q34,54 58,30 L18,30 Z"
    s.add(shadow_path(shape, 3, 4))
    s.add(path(shape, fill=s.ball(RED, 0.3, 0.25), stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    s.add(line("M24,20 L66,20", "#ffffff", 4, 0.7))
    return s


# --- the fortune wheel ------------------------------------------------------------------

WHEEL_COLOURS = [GOLD, PINK, CYAN, ORANGE, GREEN, PURPLE, RED, YELLOW]


def wheel(d=240):
    s = Part(d, d)
    c = d / 2
    r = c - 10
    s.add(circle(c + 4, c + 5, r + 6, fill=OUT, fill_opacity=0.45))
    s.add(circle(c, c, r + 4, fill=OUT))
    n = len(WHEEL_COLOURS)
    for i, col in enumerate(WHEEL_COLOURS):
        a0 = -90 + 360.0 * i / n - 180.0 / n
        g = s.radial("w%d" % i, [(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.25))], 0.5, 0.5, 0.5)
        s.add(path(wedge_d(c, c, r - 10, a0, a0 + 360.0 / n), fill=g))
        am = math.radians(a0 + 180.0 / n)
        sx, sy = c + (r - 46) * math.cos(am), c + (r - 46) * math.sin(am)
        s.add(path(pointed_star_d(sx, sy, 12, 5.5, 5, a0 + 180.0 / n), fill="#ffffff", fill_opacity=0.9,
                   stroke=OUT, stroke_width=2.5, stroke_linejoin="round"))
    for i in range(n):
        a = math.radians(-90 + 360.0 * i / n - 180.0 / n)
        s.add(line("M%s,%s L%s,%s" % (num(c), num(c), num(c + (r - 10) * math.cos(a)), num(c + (r - 10) * math.sin(a))),
                   "#ffffff", 3.5, 0.9))
    s.add(circle(c, c, r - 4, fill="none", stroke=s.ball(palette.gold, 0.3, 0.2), stroke_width=12))
    s.add(circle(c, c, r - 4, fill="none", stroke=OUT, stroke_width=2))
    s.add(circle(c, c, r - 10, fill="none", stroke=OUT, stroke_width=3))
    return s


def wheel_lights(d=240, phase=0):
    s = Part(d, d)
    c = d / 2
    r = c - 14
    for i in range(16):
        if i % 2 != phase:
            continue
        a = math.radians(360.0 * i / 16)
        s.add(circle(c + r * math.cos(a), c + r * math.sin(a), 5.2, fill="#fffbe0", stroke=OUT, stroke_width=1.8))
    return s


def hub(d=64):
    s = Part(d, d)
    c = d / 2
    s.add(circle(c, c, c - 5, fill=s.ball(GOLD), stroke=OUT, stroke_width=5))
    s.add(circle(c, c, c * 0.36, fill=s.ball(PINK), stroke=OUT, stroke_width=3))
    s.add(gloss(c, c, c - 10, 195, 262, 2.5, 0.8))
    return s


def pointer(w=56, h=64):
    s = Part(w, h)
    shape = "M28,60 L8,18 Q6,6 18,6 L38,6 Q50,6 48,18 Z"
    s.add(shadow_path(shape, 2.5, 3))
    s.add(path(shape, fill=s.ball(RED, 0.4, 0.3), stroke=OUT, stroke_width=5, stroke_linejoin="round"))
    s.add(circle(28, 18, 6, fill="#ffffff", fill_opacity=0.85))
    return s


# --- trophy, timer ring, ball, bolt -----------------------------------------------------


def trophy(w=170, h=200):
    s = Part(w, h)
    gold = s.ball(GOLD, 0.32, 0.22, 0.85)
    s.add(path("M44,40 Q8,40 12,72 Q16,102 56,106", fill="none", stroke=OUT, stroke_width=16, stroke_linecap="round"))
    s.add(path("M44,40 Q8,40 12,72 Q16,102 56,106", fill="none", stroke=GOLD, stroke_width=7, stroke_linecap="round"))
    s.add(path("M126,40 Q162,40 158,72 Q154,102 114,106", fill="none", stroke=OUT, stroke_width=16, stroke_linecap="round"))
    s.add(path("M126,40 Q162,40 158,72 Q154,102 114,106", fill="none", stroke=GOLD, stroke_width=7, stroke_linecap="round"))
    cup = "M34,22 L136,22 Q138,98 96,124 L96,140 L74,140 L74,124 Q32,98 34,22 Z"
    s.add(shadow_path(cup, 4, 5))
    s.add(path(cup, fill=gold, stroke=OUT, stroke_width=7, stroke_linejoin="round"))
    s.add(ellipse(85, 22, 51, 9, fill=dark(GOLD, 0.25), stroke=OUT, stroke_width=6))
    s.add(path(star_d(85, 70, 22, 10, 5, k=0.12), fill=s.ball(PINK, 0.35, 0.3), stroke=OUT, stroke_width=4,
               stroke_linejoin="round"))
    s.add(line("M48,36 Q48,72 66,96", "#ffffff", 7, 0.75))
    base = "M50,150 L120,150 L130,186 L40,186 Z"
    s.add(shadow_path(base, 4, 4))
    s.add(path(base, fill=s.ball("#5a3fb8", 0.3, 0.2), stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    s.add(rrect(58, 140, 54, 14, 5, fill=gold, stroke=OUT, stroke_width=5))
    s.add(rrect(64, 162, 42, 12, 4, fill=gold, stroke=OUT, stroke_width=3.5))
    return s


def glint(w=26, h=90):
    s = Part(w, h)
    s.add(rrect(5, 4, w - 10, h - 8, (w - 10) / 2, fill="#ffffff", fill_opacity=0.85))
    return s


def ball_body(color=palette.ballB, d=120):
    s = Part(d, d)
    c = d / 2 - 2
    r = d / 2 - 8
    s.add(circle(c + 4, c + 5, r + 3, fill=OUT, fill_opacity=0.45))
    s.add(circle(c, c, r, fill=s.ball(color, 0.32, 0.28, 0.85), stroke=OUT, stroke_width=6))
    return s


def ball_face(d=54):
    s = Part(d, d)
    c = d / 2
    s.add(circle(c, c, c - 3, fill=s.radial("face", [(0, "#ffffff"), (0.7, "#ffffff"), (1, "#dcdcec")], 0.42, 0.38, 0.65),
                 stroke="#1d57c0", stroke_width=3))
    s.add(path(star_d(c, c + 1, c * 0.62, c * 0.28, 5, k=0.12), fill=s.ball(GOLD), stroke=OUT, stroke_width=2.4,
               stroke_linejoin="round"))
    return s


def ball_gloss(d=120):
    s = Part(d, d)
    c = d / 2 - 2
    s.add(gloss(c, c, d / 2 - 16, 190, 268, 2.6, 0.85))
    s.add(circle(c + 18, c - 34, 4.5, fill="#ffffff", fill_opacity=0.85))
    return s


def bolt(d=100):
    s = Part(d, d, box=(0, 0, 100, 100))
    shape = ("M71.92,7 Q73.85,7 72.35,10 L60.35,34 Q58.85,37 61.2,37 L79.97,37 Q82.32,37 77.3,42.96 "
             "L37.13,90.67 Q32.11,96.64 33,92.77 L40.2,61.86 Q41.1,58 38.59,58 L18.49,58 Q15.97,58 19.83,52.9 "
             "L50.65,12.1 Q54.51,7 56.44,7 Z")
    inner = ("M67.7,10 Q69,10 67.5,13 L55.5,37 Q54,40 56.2,40 L73.8,40 Q76,40 72,44.9 L40,84.1 Q36,89 36.9,85.6 "
             "L44.1,58.4 Q45,55 42.7,55 L24.3,55 Q22,55 25.4,50.5 L52.6,14.5 Q56,10 57.3,10 Z")
    s.add(shadow_path(shape, 4, 5))
    s.add(path(shape, fill=OUT))
    s.add(path(inner, fill=s.linear("bolt", [(0, "#aeecff"), (0.45, CYAN), (1, "#2d97c6")], 0, 0, 0.3, 1)))
    s.add(line("M55,17 L32,48", "#ffffff", 5, 0.8))
    return s


# --- gift box and crate -----------------------------------------------------------------


def gift_box(w=150, h=120):
    s = Part(w, h)
    body = s.linear("giftb", [(0, light(PINK, 0.3)), (0.5, PINK), (1, dark(PINK, 0.3))])
    s.add(rrect(14, 10, 126, 104, 12, fill=OUT, fill_opacity=0.45))
    s.add(rrect(10, 6, 126, 104, 12, fill=body, stroke=OUT, stroke_width=7))
    s.add(rrect(60, 6, 26, 104, 2, fill=s.linear("ribv", [(0, light(GOLD, 0.4)), (1, dark(GOLD, 0.2))], 0, 0, 1, 0),
                stroke=OUT, stroke_width=5))
    s.add(rrect(20, 16, 30, 8, 4, fill="#ffffff", fill_opacity=0.45))
    return s


def gift_lid(w=170, h=96):
    s = Part(w, h)
    pinkl = s.linear("giftl", [(0, light(PINK, 0.4)), (1, dark(PINK, 0.2))])
    goldf = s.ball(GOLD, 0.35, 0.3)
    # the bow, then the lid over its knot
    s.add(path("M85,52 Q46,6 30,30 Q22,52 85,56 Z", fill=goldf, stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    s.add(path("M85,52 Q124,6 140,30 Q148,52 85,56 Z", fill=goldf, stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    s.add(rrect(10, 52, 150, 36, 10, fill=OUT, fill_opacity=0.45))
    s.add(rrect(6, 48, 150, 36, 10, fill=pinkl, stroke=OUT, stroke_width=7))
    s.add(rrect(66, 48, 30, 36, 2, fill=goldf, stroke=OUT, stroke_width=5))
    s.add(circle(81, 50, 11, fill=goldf, stroke=OUT, stroke_width=5))
    s.add(rrect(16, 54, 40, 7, 3.5, fill="#ffffff", fill_opacity=0.5))
    return s


def _wood(s):
    return s.linear("wood", [(0, "#e0a262"), (0.5, palette.wood), (1, "#8a4c1e")])


def crate_body(w=160, h=120):
    s = Part(w, h)
    wood = _wood(s)
    band = s.linear("band", [(0, "#ffd08a"), (0.5, ORANGE), (1, "#c8600c")])
    s.add(rrect(14, 10, 140, 104, 12, fill=OUT, fill_opacity=0.45))
    s.add(rrect(8, 4, 140, 104, 12, fill=OUT))
    s.add(rrect(12, 8, 132, 96, 9, fill=wood))
    s.add(line("M16,40 L140,40", "#7a3f14", 3))
    s.add(line("M16,72 L140,72", "#7a3f14", 3))
    s.add(line("M20,14 L136,100 M136,14 L20,100", "#8a4c1e", 9))
    s.add(line("M20,14 L136,100 M136,14 L20,100", "#e0a262", 4))
    s.add(rrect(12, 84, 132, 14, 3, fill=band, stroke=OUT, stroke_width=4))
    for x in (22, 134):
        s.add(circle(x, 91, 3.2, fill="#fff2c0", stroke="#8a4c1e", stroke_width=1.4))
    return s


def crate_lid(w=176, h=44):
    s = Part(w, h)
    wood = _wood(s)
    band = s.linear("band", [(0, "#ffd08a"), (0.5, ORANGE), (1, "#c8600c")])
    s.add(rrect(10, 10, 162, 30, 9, fill=OUT, fill_opacity=0.45))
    s.add(rrect(6, 6, 162, 30, 9, fill=wood, stroke=OUT, stroke_width=6))
    s.add(rrect(6, 18, 162, 12, 3, fill=band, stroke=OUT, stroke_width=4))
    s.add(rrect(70, 12, 34, 24, 5, fill=s.ball(GOLD), stroke=OUT, stroke_width=4))
    s.add(circle(87, 24, 4, fill=OUT))
    s.add(rrect(16, 9, 40, 5, 2.5, fill="#ffffff", fill_opacity=0.45))
    return s
