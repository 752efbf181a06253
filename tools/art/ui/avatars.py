"""avatars/: 26 round player faces (humans and a few animals) and the default silhouette.

Every face is drawn inside the disc (no clipping in the rasteriser): the shoulders end
exactly on the disc's edge, and the outline ring drawn last hides the seam.
"""

import math

from common import palette
from common.colour import dark, light
from common.shapes import OUT, Svg, circle, ellipse, gloss, path, poly, rrect, shadow_circle

C, R = 47.0, 40.0  # the disc, in a 100 box
LINE = 2.4  # inner line width of faces

SKIN = ["#ffe0c8", "#f6c7a0", "#e3a877", "#c58958", "#9a6038", "#6e4428"]
HAIR = {
    "black": "#2a1a16", "brown": "#6a3c1c", "auburn": "#b0582a", "blond": "#f0c450",
    "grey": "#d4d2de", "pink": "#ff6fae", "blue": "#4f86ff", "red": "#d8402c", "white": "#f4f2fa",
}


def _edge(deg):
    a = math.radians(deg)
    return C + R * math.cos(a), C + R * math.sin(a)


def _n(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def shoulders(fill, top=62, spread=22):
    lx, ly = _edge(140)
    rx, ry = _edge(40)
    d = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s A%s,%s 0 0 1 %s,%s Z" % (
        _n(lx), _n(ly), _n(C - spread - 3), _n(top + 1), _n(C - spread + 12), _n(top),
        _n(C + spread - 12), _n(top), _n(C + spread + 3), _n(top + 1), _n(rx), _n(ry), _n(R), _n(R), _n(lx), _n(ly))
    return path(d, fill=fill, stroke=OUT, stroke_width=LINE, stroke_linejoin="round")


def _skin(svg, tone):
    return svg.radial("sk" + tone[1:], [(0, light(tone, 0.3)), (0.6, tone), (1, dark(tone, 0.18))], 0.36, 0.3, 0.8)


def _hairfill(svg, col):
    return svg.linear("h" + col[1:], [(0, light(col, 0.25)), (1, dark(col, 0.2))])


def line(d, w=LINE, col=OUT):
    return path(d, stroke=col, stroke_width=w, stroke_linecap="round", stroke_linejoin="round", fill="none")


def shape(d, fill, w=LINE):
    return path(d, fill=fill, stroke=OUT, stroke_width=w, stroke_linejoin="round")


# --- human hair: (behind the head, in front of it) --------------------------------------


def hair(style, f):
    back, front = [], []
    if style == "short":
        front.append(shape("M29,43 Q27,21 47,20 Q67,21 65,43 Q63,33 57,29 Q48,35 37,31 Q31,35 29,43 Z", f))
    elif style == "side":
        front.append(shape("M29,44 Q26,21 49,20 Q68,22 65,42 Q61,29 43,29 Q34,31 29,44 Z", f))
    elif style == "bob":
        back.append(shape("M26,62 L26,38 Q26,17 47,17 Q68,17 68,38 L68,62 Q62,65 57,60 L37,60 Q32,65 26,62 Z", f))
        front.append(shape("M29,39 Q29,21 47,21 Q65,21 65,39 Q57,31 47,33 Q37,31 29,39 Z", f))
    elif style == "long":
        back.append(shape("M22,74 Q19,42 27,27 Q36,15 47,16 Q58,15 67,27 Q75,42 72,74 Q60,70 58,58 L36,58 Q34,70 22,74 Z", f))
        front.append(shape("M29,41 Q30,21 47,21 Q64,21 65,41 Q58,29 44,30 Q36,32 29,41 Z", f))
    elif style == "curly":
        back.append(circle(47, 36, 22, fill=f, stroke=OUT, stroke_width=LINE))
        for i in range(9):
            a = math.radians(195 + i * 18.75)
            front.append(circle(47 + 19 * math.cos(a), 38 + 17 * math.sin(a), 6.5, fill=f, stroke=OUT, stroke_width=LINE * 0.8))
    elif style == "afro":
        back.append(circle(47, 35, 25, fill=f, stroke=OUT, stroke_width=LINE))
        # Fill only, so the fringe melts into the mass behind the head.
        front.append(path("M29,41 Q28,21 47,21 Q66,21 65,41 Q58,33 47,34 Q36,33 29,41 Z", fill=f))
    elif style == "spiky":
        front.append(shape("M29,41 L27,27 L35,30 L35,17 L43,25 L48,13 L53,25 L60,17 L60,29 L67,26 L65,41 Q58,31 47,32 Q36,31 29,41 Z", f))
    elif style == "bun":
        back.append(circle(47, 16, 8, fill=f, stroke=OUT, stroke_width=LINE))
        front.append(shape("M29,42 Q28,21 47,21 Q66,21 65,42 Q62,30 47,30 Q32,30 29,42 Z", f))
    elif style == "ponytail":
        back.append(shape("M60,28 Q80,30 76,56 Q72,64 68,58 Q72,44 60,38 Z", f))
        front.append(shape("M29,42 Q28,21 47,21 Q66,21 65,42 Q60,30 44,31 Q33,32 29,42 Z", f))
    elif style == "mohawk":
        front.append(shape("M41,31 Q39,15 47,11 Q55,15 53,31 Q47,28 41,31 Z", f))
    elif style == "pigtails":
        back.append(circle(25, 46, 8, fill=f, stroke=OUT, stroke_width=LINE))
        back.append(circle(69, 46, 8, fill=f, stroke=OUT, stroke_width=LINE))
        front.append(shape("M29,40 Q29,21 47,21 Q65,21 65,40 Q58,30 47,30 Q36,30 29,40 Z", f))
    return back, front


def hat(kind, col):
    if kind == "cap":
        return [shape("M28,36 Q28,16 47,16 Q66,16 66,36 Z", col),
                shape("M26,36 Q47,31 70,36 Q72,41 66,41 Q47,37 28,41 Q22,41 26,36 Z", dark(col, 0.2)),
                circle(47, 16.5, 2.6, fill=light(col, 0.4), stroke=OUT, stroke_width=1.5)]
    if kind == "beanie":
        return [circle(47, 14, 5, fill="#ffffff", stroke=OUT, stroke_width=LINE),
                shape("M28,36 Q28,17 47,17 Q66,17 66,36 Z", col),
                rrect(26, 31, 42, 9, 4.5, fill=light(col, 0.3), stroke=OUT, stroke_width=LINE)]
    if kind == "sunhat":
        return [ellipse(47, 32, 30, 6.5, fill=col, stroke=OUT, stroke_width=LINE),
                shape("M33,32 Q33,15 47,15 Q61,15 61,32 Z", col),
                path("M33.5,28 Q47,31 60.5,28 L61,32 Q47,34.5 33,32 Z", fill=palette.ticketPink, stroke=OUT, stroke_width=1.6)]
    if kind == "party":
        return [shape("M36,30 L49,6 L60,30 Q48,34 36,30 Z", col),
                line("M41,21 L55,24 M45,13 L52,15", 2.2, "#ffffff"),
                circle(49, 8, 3.5, fill=palette.starYellow, stroke=OUT, stroke_width=1.6)]
    if kind == "bow":
        return [shape("M62,24 L52,17 L53,31 Z", col), shape("M62,24 L72,16 L72,31 Z", col),
                circle(62, 24, 3.4, fill=light(col, 0.3), stroke=OUT, stroke_width=1.8)]
    if kind == "flower":
        out = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            out.append(circle(63 + 4.6 * math.cos(a), 26 + 4.6 * math.sin(a), 3.6, fill=col, stroke=OUT, stroke_width=1.4))
        out.append(circle(63, 26, 2.8, fill=palette.starYellow, stroke=OUT, stroke_width=1.4))
        return out
    if kind == "headband":
        return [line("M29,35 Q47,19 65,35", 6.5), line("M29,35 Q47,19 65,35", 3.6, col)]
    return []


def face(svg, p):
    tone = p["skin"]
    out = [shoulders(svg.vert(p["shirt"], 0.35, 0.25))]
    hb, hf = hair(p.get("hair", "none"), _hairfill(svg, HAIR[p.get("hc", "brown")]))
    out += hb
    out.append(rrect(41, 55, 12, 10, 3, fill=dark(tone, 0.15), stroke=OUT, stroke_width=LINE))
    for x in (30, 64):
        out.append(circle(x, 44, 4.5, fill=tone, stroke=OUT, stroke_width=LINE))
    out.append(ellipse(47, 42, 17, 19, fill=_skin(svg, tone), stroke=OUT, stroke_width=LINE))
    if p.get("beard"):
        bc = HAIR[p.get("bc", p.get("hc", "brown"))]
        out.append(shape("M30.5,44 Q31,61 47,62 Q63,61 63.5,44 Q61,53 55,51 Q47,49 39,51 Q33,53 30.5,44 Z", bc))
    if p.get("freckles"):
        for x, y in ((36, 48), (39, 49.5), (37.5, 51), (58, 48), (55, 49.5), (56.5, 51)):
            out.append(circle(x, y, 0.9, fill=dark(tone, 0.35)))
    out.append(ellipse(36.5, 49.5, 3.6, 2.2, fill="#ff5f8a", fill_opacity=0.45))
    out.append(ellipse(57.5, 49.5, 3.6, 2.2, fill="#ff5f8a", fill_opacity=0.45))
    for x in (40.5, 53.5):
        out.append(ellipse(x, 43, 2.5, 3, fill=OUT))
        out.append(circle(x + 0.9, 41.9, 0.9, fill="#ffffff"))
    if p.get("brows", True):
        out.append(line("M37,37.5 Q40.5,35.5 44,37" if not p.get("beard") else "M37,37 L44,37", 1.8))
        out.append(line("M50,37 Q53.5,35.5 57,37.5" if not p.get("beard") else "M50,37 L57,37", 1.8))
    mouth = p.get("mouth", "smile")
    if mouth == "grin":
        out.append(shape("M41,50 Q47,51.5 53,50 Q52,57 47,57 Q42,57 41,50 Z", "#7a2a3a", 1.8))
        out.append(path("M42.5,50.6 Q47,51.6 51.5,50.6 L51.2,52 Q47,53 42.8,52 Z", fill="#ffffff"))
    elif mouth == "o":
        out.append(ellipse(47, 53, 2.6, 3, fill="#7a2a3a", stroke=OUT, stroke_width=1.6))
    else:
        out.append(line("M42,51 Q47,56 52,51", 2.1 if not p.get("beard") else 2.4, OUT if not p.get("beard") else "#ffffff"))
    if p.get("moustache"):
        out.append(shape("M40,50 Q44,46 47,48.5 Q50,46 54,50 Q50,50.5 47,49.8 Q44,50.5 40,50 Z", HAIR[p.get("bc", p.get("hc"))], 1.5))
    out += hf
    g = p.get("glasses")
    if g == "round":
        for x in (40.5, 53.5):
            out.append(circle(x, 43, 5.4, fill="#ffffff", fill_opacity=0.25, stroke=OUT, stroke_width=2))
        out.append(line("M45.9,42.5 Q47,41.5 48.1,42.5", 2))
    elif g == "shades":
        out.append(path("M33.5,39 H45.5 Q45.5,47 39.5,47 Q33.5,47 33.5,39 Z M48.5,39 H60.5 Q60.5,47 54.5,47 Q48.5,47 48.5,39 Z",
                        fill="#24184a", stroke=OUT, stroke_width=1.6, stroke_linejoin="round"))
        out.append(line("M45.5,40 L48.5,40", 2))
        out.append(line("M35.5,41.5 L38.5,41.5 M50.5,41.5 L53.5,41.5", 1.4, "#9d8fff"))
    if p.get("earrings"):
        for x in (29.5, 64.5):
            out.append(circle(x, 50, 1.9, fill=palette.gold, stroke=OUT, stroke_width=1))
    if p.get("hat"):
        out += hat(p["hat"], p.get("hatc", palette.dangerRed))
    return out


# --- animals ---------------------------------------------------------------------------


def _eyes(xs=(40, 54), y=44, r=2.7):
    out = []
    for x in xs:
        out.append(ellipse(x, y, r, r * 1.2, fill=OUT))
        out.append(circle(x + 0.9, y - 1.1, r * 0.36, fill="#ffffff"))
    return out


def cat(svg):
    fur = svg.radial("cat", [(0, "#ffd49a"), (0.6, "#ff9f43"), (1, "#d9731c")], 0.36, 0.3, 0.8)
    out = [shoulders(fur, 64, 20)]
    for s in (1, -1):
        ear = [(47 - s * 20, 40), (47 - s * 19, 19), (47 - s * 5, 29)]
        out.append(shape("M%s,%s L%s,%s L%s,%s Z" % tuple(_n(v) for pt in ear for v in pt), fur))
        inner = [(47 - s * 17.5, 35), (47 - s * 17.5, 24), (47 - s * 10, 30)]
        out.append(poly(inner, fill="#ffb0c8"))
    out.append(ellipse(47, 46, 21, 18, fill=fur, stroke=OUT, stroke_width=LINE))
    out.append(path("M41,30 L43,37 M47,29 L47,36 M53,30 L51,37", stroke="#d9731c", stroke_width=2.4, stroke_linecap="round"))
    out.append(ellipse(47, 54, 9, 6, fill="#fff1de"))
    out += _eyes((39.5, 54.5), 45)
    out.append(path("M44.5,50 L49.5,50 L47,53 Z", fill="#ff6f9a", stroke=OUT, stroke_width=1.2, stroke_linejoin="round"))
    out.append(line("M43,56 Q45,58 47,55.5 Q49,58 51,56", 1.6))
    out.append(line("M37,52 L24,50 M37,55 L25,57 M57,52 L70,50 M57,55 L69,57", 1.4))
    return out


def dog(svg):
    fur = svg.radial("dog", [(0, "#fbe3c0"), (0.6, "#e2b07a"), (1, "#b98048")], 0.36, 0.3, 0.8)
    ear = "#7a4a26"
    out = [shoulders("#3ca0ff", 64, 20)]
    out.append(shape("M30,30 Q18,32 20,52 Q22,60 28,58 Q32,48 34,38 Z", ear))
    out.append(shape("M64,30 Q76,32 74,52 Q72,60 66,58 Q62,48 60,38 Z", ear))
    out.append(ellipse(47, 45, 18, 19, fill=fur, stroke=OUT, stroke_width=LINE))
    out.append(ellipse(55, 41, 6, 7, fill="#c98a50", fill_opacity=0.7))
    out.append(ellipse(47, 54, 10, 7.5, fill="#fff4e2", stroke=OUT, stroke_width=1.6))
    out += _eyes((40.5, 53.5), 42)
    out.append(ellipse(47, 50.5, 4.2, 3.2, fill=OUT))
    out.append(circle(46, 49.5, 1.1, fill="#ffffff"))
    out.append(line("M43,55.5 Q47,58.5 51,55.5", 1.6))
    out.append(shape("M45.5,57 Q47,62 48.5,57 Z", "#ff6f9a", 1.2))
    return out


def bear(svg, panda=False):
    body = "#ffffff" if panda else "#a8703f"
    dark_part = "#2a2438" if panda else "#7a4a26"
    fur = (svg.radial("panda", [(0, "#ffffff"), (0.7, "#f4f2fa"), (1, "#d4d0e4")], 0.36, 0.3, 0.8) if panda
           else svg.radial("bear", [(0, "#d8a070"), (0.6, "#a8703f"), (1, "#7a4a26")], 0.36, 0.3, 0.8))
    out = [shoulders(dark_part if panda else fur, 64, 20)]
    for x in (30, 64):
        out.append(circle(x, 29, 8, fill=dark_part, stroke=OUT, stroke_width=LINE))
        if not panda:
            out.append(circle(x, 29, 4, fill="#e8b88a"))
    out.append(ellipse(47, 46, 20, 18.5, fill=fur, stroke=OUT, stroke_width=LINE))
    if panda:
        out.append(ellipse(39, 45, 5.2, 6.5, fill=dark_part, transform="rotate(25 39 45)"))
        out.append(ellipse(55, 45, 5.2, 6.5, fill=dark_part, transform="rotate(-25 55 45)"))
        for x in (39.5, 54.5):
            out.append(circle(x, 44.5, 2.1, fill="#ffffff"))
            out.append(circle(x, 44.8, 1.1, fill=OUT))
    else:
        out += _eyes((40, 54), 43.5)
    out.append(ellipse(47, 54, 8.5, 6.5, fill="#f4e6d2" if not panda else "#ffffff", stroke=OUT, stroke_width=1.5))
    out.append(ellipse(47, 51.5, 3.6, 2.6, fill=OUT))
    out.append(line("M44,55.5 Q47,58 50,55.5", 1.5))
    out.append(ellipse(35, 51.5, 3.4, 2, fill="#ff5f8a", fill_opacity=0.45))
    out.append(ellipse(59, 51.5, 3.4, 2, fill="#ff5f8a", fill_opacity=0.45))
    return out


def fox(svg):
    fur = svg.linear("fox", [(0, "#ffb060"), (0.55, "#ff7a1e"), (1, "#d8560a")])
    out = [shoulders(palette.ballG, 64, 20)]
    for s in (1, -1):
        out.append(shape("M%s,36 L%s,16 L%s,29 Z" % (_n(47 - s * 21), _n(47 - s * 18), _n(47 - s * 6)), fur))
        out.append(poly([(47 - s * 17, 31), (47 - s * 17, 21.5), (47 - s * 10.5, 29)], fill="#3a2430"))
    out.append(shape("M24,38 Q28,63 47,65 Q66,63 70,38 Q60,27 47,28 Q34,27 24,38 Z", fur))
    out.append(path("M26,42 Q36,46 43,56 Q47,62 51,56 Q58,46 68,42 Q66,58 47,64 Q28,58 26,42 Z", fill="#fff6ec"))
    out += _eyes((38.5, 55.5), 43, 2.5)
    out.append(ellipse(47, 56.5, 3.3, 2.4, fill=OUT))
    out.append(line("M44,60 Q47,62 50,60", 1.4))
    return out


def frog(svg):
    skin = svg.radial("frog", [(0, "#b8f58a"), (0.6, "#5ccf3a"), (1, "#2f9a24")], 0.36, 0.3, 0.8)
    out = [shoulders(skin, 64, 20)]
    for x in (35, 59):
        out.append(circle(x, 34, 9.5, fill=skin, stroke=OUT, stroke_width=LINE))
    out.append(ellipse(47, 50, 24, 15, fill=skin, stroke=OUT, stroke_width=LINE))
    for x in (35, 59):
        out.append(circle(x, 34, 6.2, fill="#ffffff", stroke=OUT, stroke_width=1.4))
        out.append(circle(x + 0.6, 34.6, 3.2, fill=OUT))
        out.append(circle(x + 1.5, 33.5, 1.1, fill="#ffffff"))
    out.append(line("M33,52 Q47,62 61,52", 2.2))
    out.append(ellipse(30, 54, 4, 2.3, fill="#ff5f8a", fill_opacity=0.5))
    out.append(ellipse(64, 54, 4, 2.3, fill="#ff5f8a", fill_opacity=0.5))
    out.append(circle(44, 47.5, 0.9, fill=OUT))
    out.append(circle(50, 47.5, 0.9, fill=OUT))
    return out


def owl(svg):
    feathers = svg.radial("owl", [(0, "#c9a6ff"), (0.6, palette.purple), (1, "#5530b8")], 0.36, 0.3, 0.8)
    out = [shoulders(feathers, 62, 22)]
    out.append(shape("M27,30 L30,18 L38,26 Z", feathers))
    out.append(shape("M67,30 L64,18 L56,26 Z", feathers))
    out.append(ellipse(47, 44, 21, 20, fill=feathers, stroke=OUT, stroke_width=LINE))
    out.append(path("M36,58 Q47,64 58,58 Q52,62 47,62 Q42,62 36,58 Z", fill="#c9a6ff"))
    for x in (39, 55):
        out.append(circle(x, 42, 8, fill=palette.cardCream, stroke=OUT, stroke_width=1.8))
        out.append(circle(x + 0.5, 42.5, 4, fill=OUT))
        out.append(circle(x + 1.7, 41.2, 1.4, fill="#ffffff"))
    out.append(path("M44,50 L50,50 L47,56 Z", fill=palette.gold, stroke=OUT, stroke_width=1.4, stroke_linejoin="round"))
    return out


BG = [
    "#ff6f91", "#4fb4ff", palette.gold, palette.successGreen, "#a77bff", palette.keyOrange, palette.energyCyan, palette.ticketPink, "#7ed957",
    palette.dangerRed, "#5a7bff", "#ffb84d", "#2ec4b6", "#e67aff", "#8fd3ff", "#ff8a65", "#9ccc3c", "#f06292",
    "#4dd0e1", "#ffd54f", "#ba68c8", "#64b5f6", "#81c784", "#ff7043", "#7986cb", "#ffab40",
]

PEOPLE = {
    1: dict(skin=SKIN[1], hair="short", hc="brown", shirt=palette.ballB),
    2: dict(skin=SKIN[0], hair="long", hc="blond", shirt=palette.ticketPink, earrings=True, hat="flower", hatc="#ffffff"),
    3: dict(skin=SKIN[4], hair="afro", hc="black", shirt=palette.gold, mouth="grin"),
    4: dict(skin=SKIN[2], hair="bob", hc="black", shirt=palette.successGreen, glasses="round"),
    6: dict(skin=SKIN[0], hair="curly", hc="auburn", shirt=palette.violet, freckles=True),
    7: dict(skin=SKIN[3], hair="short", hc="black", shirt=palette.dangerRed, hat="cap", hatc=palette.ballB),
    8: dict(skin=SKIN[5], hair="bun", hc="black", shirt=palette.energyCyan, earrings=True, mouth="grin"),
    9: dict(skin=SKIN[1], hair="side", hc="grey", shirt="#8d6e63", glasses="round", moustache=True, bc="grey"),
    11: dict(skin=SKIN[2], hair="ponytail", hc="brown", shirt=palette.keyOrange, hat="bow", hatc=palette.ticketPink),
    12: dict(skin=SKIN[0], hair="spiky", hc="blond", shirt=palette.ballG, mouth="grin"),
    13: dict(skin=SKIN[4], hair="none", shirt="#5a44c0", beard=True, bc="black", glasses="shades"),
    14: dict(skin=SKIN[1], hair="pigtails", hc="red", shirt=palette.starYellow, freckles=True),
    17: dict(skin=SKIN[0], hair="mohawk", hc="pink", shirt=palette.ink, mouth="grin"),
    18: dict(skin=SKIN[2], hair="short", hc="black", shirt="#ff7043", beard=True),
    19: dict(skin=SKIN[1], hair="bob", hc="white", shirt="#b388ff", glasses="round", earrings=True),
    21: dict(skin=SKIN[5], hair="short", hc="black", shirt=palette.gold, hat="beanie", hatc=palette.successGreen, mouth="o"),
    23: dict(skin=SKIN[3], hair="curly", hc="black", shirt=palette.ticketPink, hat="headband", hatc=palette.starYellow),
    24: dict(skin=SKIN[2], hair="side", hc="auburn", shirt=palette.ballB, glasses="shades", mouth="grin"),
    26: dict(skin=SKIN[1], hair="bob", hc="brown", shirt=palette.successGreen, hat="sunhat", hatc="#ffe08a"),
}
ANIMALS = {5: cat, 10: dog, 15: bear, 16: frog, 20: lambda s: bear(s, panda=True), 22: owl, 25: fox}


def avatar(n):
    svg = Svg(70, 70, 100, 100)
    bg = BG[(n - 1) % len(BG)]
    svg.add(shadow_circle(C + 0.5, C + 0.5, R, 6, 4))
    svg.add(circle(C, C, R, fill=svg.radial("bg", [(0, light(bg, 0.45)), (0.6, bg), (1, dark(bg, 0.2))], 0.4, 0.3, 0.75)))
    if n in ANIMALS:
        svg.add(ANIMALS[n](svg))
    else:
        svg.add(face(svg, PEOPLE[n]))
    svg.add(circle(C, C, R, fill="none", stroke=OUT, stroke_width=6))
    svg.add(gloss(C, C, R - 4, 192, 246, 3.4, opacity=0.45))
    return svg


def default_avatar():
    svg = Svg(70, 70, 100, 100)
    g = svg.radial("bg", [(0, "#aaa2c8"), (0.6, "#8a82a8"), (1, "#6c6490")], 0.4, 0.3, 0.75)
    svg.add(shadow_circle(C + 0.5, C + 0.5, R, 6, 4))
    svg.add(circle(C, C, R, fill=g))
    sil = "#d8d2ea"
    lx, ly = _edge(135)
    rx, ry = _edge(45)
    svg.add(path("M%s,%s Q%s,62 47,62 Q%s,62 %s,%s A%s,%s 0 0 1 %s,%s Z" % (_n(lx), _n(ly), _n(C - 22), _n(C + 22), _n(rx), _n(ry), _n(R), _n(R), _n(lx), _n(ly)), fill=sil))
    svg.add(circle(47, 40, 15, fill=sil))
    svg.add(circle(C, C, R, fill="none", stroke=OUT, stroke_width=6))
    svg.add(gloss(C, C, R - 4, 192, 246, 3.4, opacity=0.4))
    return svg


def sprites():
    out = {"avatars/default": default_avatar()}
    for n in range(1, 27):
        out["avatars/%d" % n] = avatar(n)
    return out
