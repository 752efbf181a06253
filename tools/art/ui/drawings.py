"""Reusable pictures, each drawn in a 100 x 100 box (put in place with common.shapes.place).

The same coin, ticket, bolt, key, star and crate appear as reward icons, as prize
marks on the card and inside buttons, so they are drawn once here.
"""

from common import palette
from common.colour import dark, light
from common.shapes import (
    Box,
    Circ,
    OUT,
    Poly,
    circle,
    compose,
    dashes_d,
    ellipse,
    gloss,
    path,
    poly,
    rrect,
    shadow_circle,
    star_d,
)

GOLD = palette.gold
PINK = palette.ticketPink
CYAN = palette.energyCyan
ORANGE = palette.keyOrange
YELLOW = palette.starYellow
GREEN = palette.successGreen
RED = palette.dangerRed
PURPLE = palette.violet
NIGHT = palette.night
CREAM = palette.cardCream
WOOD = palette.wood
SW = 6  # outline width in the 100 box: about 6 % of the picture


def gold_grad(svg):
    return svg.radial("gold", [(0, "#fff2a6"), (0.45, GOLD), (1, "#d9820c")], 0.35, 0.3, 0.75)


def coin(svg, sw=SW, shadow=True):
    out = []
    if shadow:
        out.append(shadow_circle(48, 48, 39, sw, 5))
    out.append(circle(47, 47, 39, fill=gold_grad(svg), stroke=OUT, stroke_width=sw))
    out.append(circle(47, 47, 29, fill="none", stroke="#d9820c", stroke_width=4))
    rim = svg.linear("coinface", [(0, "#ffe27a"), (1, "#f0a420")])
    out.append(path(star_d(47, 48.5, 19, 8.5, k=0.14), fill=rim, stroke="#b86a08", stroke_width=3, stroke_linejoin="round"))
    out.append(gloss(47, 47, 33, 180, 268, 3.0, opacity=0.8))
    out.append(circle(66, 22, 3.5, fill="#ffffff", fill_opacity=0.85))
    return out


def ticket_d(hw=38, hh=24, cr=7, nr=8):
    return (
        "M%d,%d L%d,%d Q%d,%d %d,%d L%d,%d A%d,%d 0 0 0 %d,%d L%d,%d Q%d,%d %d,%d "
        "L%d,%d Q%d,%d %d,%d L%d,%d A%d,%d 0 0 0 %d,%d L%d,%d Q%d,%d %d,%d Z"
        % (
            -hw + cr, -hh, hw - cr, -hh, hw, -hh, hw, -hh + cr, hw, -nr, nr, nr, hw, nr, hw, hh - cr, hw, hh, hw - cr, hh,
            -hw + cr, hh, -hw, hh, -hw, hh - cr, -hw, nr, nr, nr, -hw, -nr, -hw, -hh + cr, -hw, -hh, -hw + cr, -hh,
        )
    )


def ticket(svg, sw=SW, shadow=True, color=PINK):
    g = svg.linear("tk" + color[1:], [(0, light(color, 0.45)), (0.55, color), (1, dark(color, 0.25))])
    d = ticket_d()
    inner = []
    if shadow:
        inner.append(path(d, fill=OUT, fill_opacity=0.45, transform="translate(4,5)"))
    inner.append(path(d, fill=g, stroke=OUT, stroke_width=sw, stroke_linejoin="round"))
    inner.append(path(dashes_d([(-16, -17), (-16, 17)], 5, 4), stroke="#ffffff", stroke_opacity=0.75, stroke_width=3.5, stroke_linecap="round", fill="none"))
    inner.append(path(star_d(10, 1, 14, 6.5, k=0.14), fill="#ffffff", stroke=dark(color, 0.35), stroke_width=2.5, stroke_linejoin="round"))
    inner.append(rrect(-30, -19, 40, 7, 3.5, fill="#ffffff", fill_opacity=0.5))
    return ['<g transform="translate(48,49) rotate(-14)">' + "".join(inner) + "</g>"]


BOLT = [(56, 10), (22, 55), (45, 55), (36, 89), (76, 40), (54, 40), (69, 10)]


def bolt(svg, sw=SW, shadow=True, color=CYAN, pts=BOLT):
    g = svg.linear("bolt" + color[1:], [(0, light(color, 0.6)), (0.45, color), (1, dark(color, 0.3))], 0, 0, 0.3, 1)
    p = Poly(pts, k=0.1, fill=g)
    out = compose([p], sw, shadow=(4, 5) if shadow else None)
    out.append(path("M55,17 L32,48", stroke="#ffffff", stroke_opacity=0.8, stroke_width=5, stroke_linecap="round", fill="none"))
    return out


def key(svg, sw=SW, shadow=True):
    g = svg.linear("keyg", [(0, light(ORANGE, 0.5)), (0.5, ORANGE), (1, dark(ORANGE, 0.3))])
    pieces = [
        Box(38, 40, 52, 14, 4, fill=g),
        Box(66, 50, 9, 20, 2, fill=g),
        Box(80, 50, 9, 14, 2, fill=g),
        Circ(28, 47, 21, fill=svg.radial("keyh", [(0, light(ORANGE, 0.6)), (0.45, ORANGE), (1, dark(ORANGE, 0.3))], 0.35, 0.3, 0.8)),
    ]
    out = ['<g transform="rotate(-35 50 52) translate(-3,2)">']
    out += compose(pieces, sw, shadow=(4, 5) if shadow else None)
    out.append(circle(26, 47, 8, fill=NIGHT, stroke=OUT, stroke_width=4))
    out.append(rrect(42, 42.5, 44, 4, 2, fill="#ffffff", fill_opacity=0.55))
    out.append(gloss(28, 47, 16, 170, 260, 3.0, opacity=0.75))
    out.append("</g>")
    return out


def star(svg, sw=SW, shadow=True, color=YELLOW, face=False):
    g = svg.radial("star" + color[1:], [(0, "#fffbe0"), (0.4, color), (1, dark(color, 0.25) if color != YELLOW else "#f0a000")], 0.38, 0.3, 0.8)
    d = star_d(48, 52, 44, 20, k=0.16)
    out = []
    if shadow:
        out.append(path(d, fill=OUT, fill_opacity=0.45, transform="translate(4,5)"))
    out.append(path(d, fill=g, stroke=OUT, stroke_width=sw, stroke_linejoin="round"))
    out.append(path("M45,19 L40.5,31 M19,41.5 L32,40.5", stroke="#ffffff", stroke_opacity=0.85, stroke_width=4.5, stroke_linecap="round", fill="none"))
    if face:
        out += [
            ellipse(40, 53, 3.6, 5.5, fill=OUT),
            ellipse(56, 53, 3.6, 5.5, fill=OUT),
            path("M39,63 Q48,71 57,63", stroke=OUT, stroke_width=3.6, stroke_linecap="round", fill="none"),
            ellipse(33, 62, 4.5, 3, fill=palette.ticketPink, fill_opacity=0.55),
            ellipse(63, 62, 4.5, 3, fill=palette.ticketPink, fill_opacity=0.55),
        ]
    return out


def crate(svg, sw=SW, shadow=True):
    wood = svg.linear("wood", [(0, "#e0a262"), (0.5, WOOD), (1, "#8a4c1e")])
    band = svg.linear("band", [(0, "#ffd08a"), (0.5, ORANGE), (1, "#c8600c")])
    pieces = [Box(10, 14, 78, 74, 8, fill=wood)]
    out = compose(pieces, sw, shadow=(4, 5) if shadow else None)
    # Planks, then the orange bands across them.
    for y in (38, 63):
        out.append(path("M14,%d H84" % y, stroke="#7a3f14", stroke_width=3, fill="none"))
    out.append(path("M16,20 L82,82 M82,20 L16,82", stroke="#8a4c1e", stroke_width=7, stroke_linecap="round", fill="none"))
    out.append(path("M16,20 L82,82 M82,20 L16,82", stroke="#e0a262", stroke_width=3, stroke_linecap="round", fill="none"))
    out.append(rrect(10, 24, 78, 11, 2, fill=band, stroke=OUT, stroke_width=3))
    out.append(rrect(10, 67, 78, 11, 2, fill=band, stroke=OUT, stroke_width=3))
    for x in (19, 79):
        for y in (29.5, 72.5):
            out.append(circle(x, y, 2.6, fill="#fff2c0", stroke="#8a4c1e", stroke_width=1.2))
    out.append(rrect(16, 17, 30, 4, 2, fill="#ffffff", fill_opacity=0.45))
    return out


def house(color="#ffffff", sw=0):
    """A plain house glyph for buttons (drawn light on a coloured button)."""
    pieces = [
        Poly([(50, 16), (86, 48), (76, 48), (76, 82), (24, 82), (24, 48), (14, 48)], k=0.08, fill=color),
    ]
    out = compose(pieces, sw, outline=sw > 0)
    out.append(rrect(43, 58, 14, 24, 3, fill=OUT, fill_opacity=0.85))
    return out


def arrow(up=True, color="#ffffff"):
    pts = [(50, 14), (86, 52), (64, 52), (64, 84), (36, 84), (36, 52), (14, 52)]
    if not up:
        pts = [(x, 100 - y) for x, y in pts]
    return [path(Poly(pts, k=0.1).d(), fill=color)]


def camera(svg, sw=SW, shadow=True):
    body = svg.linear("cam", [(0, "#8f7be8"), (0.5, "#5a44c0"), (1, "#3a2790")])
    pieces = [
        Box(6, 26, 62, 50, 10, fill=body),
        Poly([(64, 44), (94, 28), (94, 74), (64, 58)], k=0.12, fill=body),
        Circ(24, 20, 11, fill=body),
        Circ(48, 20, 11, fill=body),
    ]
    out = compose(pieces, sw, shadow=(3, 4) if shadow else None)
    out.append(circle(24, 20, 5, fill="#b5a8f5"))
    out.append(circle(48, 20, 5, fill="#b5a8f5"))
    out.append(circle(37, 51, 13, fill=svg.ball(palette.energyCyan), stroke=OUT, stroke_width=4))
    out.append(circle(33, 47, 4, fill="#ffffff", fill_opacity=0.9))
    out.append(circle(15, 36, 3.5, fill=palette.dangerRed))
    out.append(rrect(12, 30, 30, 4, 2, fill="#ffffff", fill_opacity=0.4))
    return out


def crown(svg, base, sw=SW, shadow=True, gem=palette.dangerRed):
    g = svg.linear("cr" + base[1:], [(0, light(base, 0.6)), (0.5, base), (1, dark(base, 0.35))])
    pts = [(8, 30), (30, 50), (50, 18), (70, 50), (92, 30), (84, 82), (16, 82)]
    pieces = [Poly(pts, k=0.08, fill=g)]
    out = compose(pieces, sw, shadow=(3, 4) if shadow else None)
    out.append(rrect(16, 68, 68, 12, 3, fill=dark(base, 0.2), fill_opacity=0.6))
    for x, y, r in ((8, 28, 7), (50, 15, 8), (92, 28, 7)):
        out.append(circle(x, y, r, fill=svg.ball(light(base, 0.2)), stroke=OUT, stroke_width=4))
    out.append(circle(50, 60, 7, fill=svg.ball(gem), stroke=OUT, stroke_width=3))
    out.append(circle(29, 64, 4.5, fill=svg.ball(palette.energyCyan), stroke=OUT, stroke_width=2.5))
    out.append(circle(71, 64, 4.5, fill=svg.ball(palette.energyCyan), stroke=OUT, stroke_width=2.5))
    out.append(path("M22,48 L30,58", stroke="#ffffff", stroke_opacity=0.7, stroke_width=4, stroke_linecap="round", fill="none"))
    return out


def lightning_ring(color="#ffffff"):
    """Bolt inside an open ring: the "auto" boost."""
    out = [path("M78,30 A34,34 0 1 0 82,58", stroke=color, stroke_width=9, stroke_linecap="round", fill="none")]
    out.append(poly([(73, 17), (92, 33), (70, 40)], fill=color))
    out.append(path(Poly([(54, 22), (34, 54), (48, 54), (42, 80), (66, 46), (52, 46), (60, 22)], k=0.08).d(), fill=color))
    return out
