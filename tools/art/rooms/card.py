"""The room button's card: a rounded picture frame every room is drawn inside.

The rasteriser has no clip paths, so a room's scenery stays inside the card by itself:
landmarks are placed within it and the ground is drawn as bands whose sides and floor
follow the card's own rounded edge (`band`).
"""

from common.canvas import OUT, n, smooth

W, H = 560, 360
# The card inside the picture; the rest is room for the outline and the drop shadow.
X0, Y0, X1, Y1, R = 12, 10, 540, 338, 42
OUTLINE = 14


def card_d(inset=0):
    x0, y0, x1, y1, r = X0 + inset, Y0 + inset, X1 - inset, Y1 - inset, max(4, R - inset)
    return (f"M{n(x0 + r)},{n(y0)} L{n(x1 - r)},{n(y0)} A{n(r)},{n(r)} 0 0 1 {n(x1)},{n(y0 + r)} "
            f"L{n(x1)},{n(y1 - r)} A{n(r)},{n(r)} 0 0 1 {n(x1 - r)},{n(y1)} L{n(x0 + r)},{n(y1)} "
            f"A{n(r)},{n(r)} 0 0 1 {n(x0)},{n(y1 - r)} L{n(x0)},{n(y0 + r)} A{n(r)},{n(r)} 0 0 1 {n(x0 + r)},{n(y0)}Z")


def sky(s, stops):
    """The card filled with the room's sky, top to bottom."""
    s.path(card_d(), fill=s.linear(stops, 0, Y0, 0, Y1))


def band(s, top, fill, stroke=OUT, sw=5, stroke_opacity=None, **kw):
    """Ground from a smooth top edge (points left to right, above the bottom corners) down
    to the card's floor, following its rounded corners."""
    # Straight out to the card's sides: a curve through those far points would bulge out.
    d = (f"M{X0 - 4},{n(top[0][1])} L" + smooth(top)[1:] + f" L{X1 + 4},{n(top[-1][1])} "
         f"L{X1},{Y1 - R} A{R},{R} 0 0 1 {X1 - R},{Y1} L{X0 + R},{Y1} A{R},{R} 0 0 1 {X0},{Y1 - R}Z")
    s.path(d, fill=fill, stroke=stroke, sw=sw, stroke_opacity=stroke_opacity, **kw)


def frame(s):
    """The light spot, the thick outline, a light inner rim and the gloss on top."""
    s.path(card_d(), fill=s.radial([(0, "#ffffff", 0.3), (0.5, "#ffffff", 0.08), (1, "#ffffff", 0)],
                                   X0 + 110, Y0 + 60, 330))
    s.path(card_d(OUTLINE * 0.5 + 3), stroke="#ffffff", sw=4, stroke_opacity=0.5)
    s.path(card_d(), stroke=OUT, sw=OUTLINE)
    g = OUTLINE + 6
    s.line(f"M{X0 + g},{Y0 + R + 34} L{X0 + g},{Y0 + R + 6} Q{X0 + g},{Y0 + g} {X0 + R + 6},{Y0 + g} "
           f"L{X0 + R + 90},{Y0 + g}", "#ffffff", 7, 0.75)


def shadow(s):
    """The drop shadow: the card in the outline colour, down and to the right."""
    s.path(card_d(-OUTLINE / 2), fill=OUT, fill_opacity=0.35, transform="translate(7,8)")
