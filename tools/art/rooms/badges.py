"""The padlock on a locked room and the round arrow buttons beside the strip."""

import math

from common import palette
from common.canvas import Canvas, OUT, n


def lock():
    """A gold padlock with a steel shackle, 150 x 180. The game writes the room's level on
    the body's upper half, so the keyhole sits low."""
    s = Canvas(150, 180)
    shackle = "M40,100 L40,64 A35,35 0 0 1 110,64 L110,100"
    body = "M20,96 Q20,84 32,84 L118,84 Q130,84 130,96 L130,158 Q130,170 118,170 L32,170 Q20,170 20,158Z"
    # Shadow, then the shackle as a dark stroke under a steel one.
    s.open(transform="translate(7,7)")
    s.line(shackle, OUT, 30, 0.3)
    s.close()
    s.path(body, fill=OUT, fill_opacity=0.35, transform="translate(7,7)")
    s.line(shackle, OUT, 30)
    s.line(shackle, s.linear([(0, "#ffffff"), (0.5, "#c8cce8"), (1, "#7a80aa")], 20, 0, 130, 0), 18)
    s.line("M47,70 A28,28 0 0 1 66,38", "#ffffff", 5, 0.8)
    s.path(body, fill=s.ball("#fff2a0", palette.gold, "#d88a10", cx=0.3, cy=0.2, r=0.95), stroke=OUT, sw=8)
    s.path("M30,94 L120,94", stroke="#fff6c0", sw=5, stroke_opacity=0.8, stroke_linecap="round")
    s.el("rect", x=36, y=98, width=78, height=40, rx=12, fill=palette.cardCream, fill_opacity=0.55)
    # The keyhole.
    s.el("circle", cx=75, cy=148, r=8, fill=OUT)
    s.path("M71,150 L79,150 L81,163 L69,163Z", fill=OUT)
    return s


def arrow(left):
    """A round gold button with a white chevron, 120 x 120, pointing left or right."""
    s = Canvas(120, 120)
    c, r = 57, 48
    s.el("circle", cx=c + 5, cy=c + 6, r=r + 4, fill=OUT, fill_opacity=0.35)
    s.solid("circle", s.ball("#fff2a0", palette.gold, "#e08a10", cx=0.32, cy=0.28, r=0.85), sw=8, cx=c, cy=c, r=r)
    s.el("circle", cx=c, cy=c, r=r - 8, fill="none", stroke="#fff6c0", stroke_width=3, stroke_opacity=0.7)
    k = -1 if left else 1
    chevron = f"M{n(c - 8 * k)},{c - 22} L{n(c + 14 * k)},{c} L{n(c - 8 * k)},{c + 22}"
    s.line(chevron, OUT, 24)
    s.line(chevron, "#ffffff", 13)
    a0, a1 = math.radians(200), math.radians(255)
    gr = r - 12
    s.line(f"M{n(c + gr * math.cos(a0))},{n(c + gr * math.sin(a0))} A{gr},{gr} 0 0 1 "
           f"{n(c + gr * math.cos(a1))},{n(c + gr * math.sin(a1))}", "#ffffff", 6, 0.7)
    return s
