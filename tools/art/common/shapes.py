"""Sprites and clip parts as SVG element strings.

Only what SDL_image's rasteriser draws is used: paths, rects, circles, ellipses,
polygons, linear and radial gradients, strokes, opacity and group transforms (no text,
filters, masks, clip paths, patterns, <use> or CSS). A sprite's size in world units is its
width/height attribute divided by 100; the view box may be larger so shapes can be
designed on a roomy grid.
"""

import math
import os

from common import palette
from common.colour import dark, light

OUT = palette.ink  # the outline ink shared by every sprite
SHADOW_OPACITY = 0.45


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def el(tag, **attrs):
    pieces = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name == "viewbox":
            name = "viewBox"
        pieces.append('%s="%s"' % (name, num(v) if isinstance(v, (int, float)) else v))
    return "<%s %s/>" % (tag, " ".join(pieces))


def group(children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % num(opacity)
    return "<g%s>" % attrs + "".join(children) + "</g>"


# --- document -------------------------------------------------------------------------


class Svg:
    """One picture: w x h showing the view box (0, 0, vw, vh), or `box` (x, y, w, h) when
    the picture's origin is not the box's corner (a clip part placed by its centre)."""

    def __init__(self, w, h, vw=None, vh=None, box=None):
        self.w, self.h = w, h
        self.box = box if box is not None else (0, 0, w if vw is None else vw, h if vh is None else vh)
        self.defs = []
        self.body = []
        self._ids = set()

    def _stops(self, stops):
        out = []
        for s in stops:
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=s[0], stop_color=s[1], stop_opacity=op))
        return "".join(out)

    def radial(self, gid, stops, cx=0.32, cy=0.28, r=0.8):
        if gid not in self._ids:
            self._ids.add(gid)
            self.defs.append(
                '<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>'
                % (gid, num(cx * 100), num(cy * 100), num(r * 100), self._stops(stops))
            )
        return "url(#%s)" % gid

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        if gid not in self._ids:
            self._ids.add(gid)
            self.defs.append(
                '<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                % (gid, num(x1 * 100), num(y1 * 100), num(x2 * 100), num(y2 * 100), self._stops(stops))
            )
        return "url(#%s)" % gid

    # The usual shadings, keyed by colour so repeated use shares one gradient.
    def ball(self, base, cx=0.32, cy=0.28, r=0.8):
        """The house shading: a light spot top-left, darker towards the rim."""
        gid = "b" + base.lstrip("#")
        return self.radial(gid, [(0, light(base, 0.6)), (0.35, base), (0.8, dark(base, 0.3)), (1, dark(base, 0.3))], cx, cy, r)

    def vert(self, base, top=0.45, bottom=0.3):
        gid = "v" + base.lstrip("#")
        return self.linear(gid, [(0, light(base, top)), (0.5, base), (1, dark(base, bottom))])

    def glow(self, base, gid=None):
        """A soft light fading out to nothing at the edge."""
        return self.radial(
            gid or "g" + base.lstrip("#"),
            [(0, palette.white, 1), (0.3, light(base, 0.4), 0.9), (0.7, base, 0.35), (1, base, 0)],
            0.5, 0.5, 0.5,
        )

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.body.extend(it)
            else:
                self.body.append(it)

    def text(self):
        bx, by, bw, bh = self.box
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % (
            num(self.w), num(self.h), num(bx), num(by), num(bw), num(bh))
        defs = "<defs>" + "\n".join(self.defs) + "</defs>\n" if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"


def write(root, name, svg):
    path = os.path.join(root, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg.text())
    return path


# --- shapes ---------------------------------------------------------------------------


def rrect(x, y, w, h, r, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2), ry=min(r, w / 2, h / 2), **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def path(d, **a):
    return el("path", d=d, **a)


def poly(points, **a):
    return el("polygon", points=" ".join("%s,%s" % (num(x), num(y)) for x, y in points), **a)


def outlined(sw, **a):
    """The ink outline's attributes, after any given ones."""
    a.update(stroke=OUT, stroke_width=sw, stroke_linejoin="round")
    return a


def line(d, color=OUT, width=6, opacity=None):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", stroke_opacity=opacity)


def shadow_rrect(x, y, w, h, r, sw, dx, dy):
    """The darker copy down-right of an outlined rounded rect, grown by the stroke."""
    g = sw / 2
    return rrect(x - g + dx, y - g + dy, w + sw, h + sw, r + g, fill=OUT, fill_opacity=SHADOW_OPACITY)


def shadow_circle(cx, cy, r, sw, dx, dy=None):
    return circle(cx + dx, cy + (dx if dy is None else dy), r + sw / 2, fill=OUT, fill_opacity=SHADOW_OPACITY)


def shadow_path(d, dx, dy):
    # Fill only: a stroke in the same ink would darken where it overlaps the fill.
    return path(d, fill=OUT, fill_opacity=SHADOW_OPACITY, transform="translate(%s,%s)" % (num(dx), num(dy)))


def gloss(cx, cy, r, a0=178, a1=276, bulge=2.8, opacity=0.85, **a):
    """The white glossy arc hugging a round shape's top-left edge (angles in degrees, y down)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    d = "M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (
        num(p0[0]), num(p0[1]), num(r), num(r), num(p1[0]), num(p1[1]),
        num(r * bulge), num(r * bulge), num(p0[0]), num(p0[1]),
    )
    a.setdefault("fill", palette.white)
    return path(d, fill_opacity=opacity, **a)


def pill_gloss(x, y, w, h, sw, opacity=0.38):
    """A soft white band over the top half of a pill or rounded box, plus a glint."""
    gx, gy = x + sw * 0.9 + h * 0.08, y + sw * 0.75
    gw, gh = w - 2 * (sw * 0.9 + h * 0.08), h * 0.4
    out = [rrect(gx, gy, gw, gh, gh / 2, fill="#ffffff", fill_opacity=opacity)]
    out.append(rrect(gx + gh * 0.35, gy + gh * 0.18, min(gw * 0.22, gh * 2.2), gh * 0.34, gh * 0.17, fill="#ffffff", fill_opacity=0.85))
    return out


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        ang = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def rounded_poly_d(pts, k=0.18):
    """A closed path through pts with each corner softened by a quadratic curve."""
    n = len(pts)
    d = []
    for i in range(n):
        p, c, q = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = (c[0] + (p[0] - c[0]) * k, c[1] + (p[1] - c[1]) * k)
        b = (c[0] + (q[0] - c[0]) * k, c[1] + (q[1] - c[1]) * k)
        d.append(("M" if i == 0 else "L") + "%s,%s Q%s,%s %s,%s" % (num(a[0]), num(a[1]), num(c[0]), num(c[1]), num(b[0]), num(b[1])))
    return " ".join(d) + " Z"


def star_d(cx, cy, ro, ri, n=5, rot=-90, k=0.16):
    return rounded_poly_d(star_points(cx, cy, ro, ri, n, rot), k)


def burst_points(cx, cy, rx, ry, n, depth, rot=-90):
    pts = []
    for i in range(2 * n):
        f = 1.0 if i % 2 == 0 else 1.0 - depth
        ang = math.radians(rot + i * 180 / n)
        pts.append((cx + rx * f * math.cos(ang), cy + ry * f * math.sin(ang)))
    return pts


def d_of(pts):
    return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts) + " Z"


def pointed_star_d(cx, cy, ro, ri, n=5, turn=-90.0):
    """A star with sharp points."""
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(turn + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts) + " Z"


def sparkle_d(cx, cy, r, waist=0.22):
    """A four-pointed twinkle."""
    w = r * waist
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        num(cx), num(cy - r),
        num(cx + w), num(cy - w), num(cx + r), num(cy),
        num(cx + w), num(cy + w), num(cx), num(cy + r),
        num(cx - w), num(cy + w), num(cx - r), num(cy),
        num(cx - w), num(cy - w), num(cx), num(cy - r)))


def rays_d(cx, cy, r0, r1, n, width_deg, turn=-90.0):
    """n wedge rays from radius r0 out to r1, each width_deg wide at its end."""
    out = []
    for i in range(n):
        a = turn + 360.0 * i / n
        a0, a1 = math.radians(a - width_deg / 2), math.radians(a + width_deg / 2)
        am = math.radians(a)
        p0 = (cx + r0 * math.cos(am), cy + r0 * math.sin(am))
        out.append("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
            num(p0[0]), num(p0[1]),
            num(cx + r1 * math.cos(a0)), num(cy + r1 * math.sin(a0)),
            num(r1), num(r1),
            num(cx + r1 * math.cos(a1)), num(cy + r1 * math.sin(a1))))
    return " ".join(out)


def wedge_d(cx, cy, r, a0, a1):
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s,%s L%s,%s A%s,%s 0 %d 1 %s,%s Z" % (
        num(cx), num(cy), num(p0[0]), num(p0[1]), num(r), num(r), large, num(p1[0]), num(p1[1]))


# --- composite shapes -------------------------------------------------------------------
# An icon made of several overlapping pieces gets one outline around the whole: the
# pieces' silhouettes, grown by half the outline width, are filled in ink as a single
# path (same winding, so overlaps never darken twice), then the pieces are filled on top.


def _cw(pts):
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts)))
    return pts if area > 0 else list(reversed(pts))


class Circ:
    def __init__(self, cx, cy, r, fill=None, **a):
        self.cx, self.cy, self.r, self.fill, self.a = cx, cy, r, fill, a

    def d(self, g=0):
        r = self.r + g
        return "M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z" % (
            num(self.cx + r), num(self.cy), num(r), num(r), num(self.cx - r), num(self.cy), num(r), num(r), num(self.cx + r), num(self.cy))


class Ell:
    def __init__(self, cx, cy, rx, ry, fill=None, **a):
        self.cx, self.cy, self.rx, self.ry, self.fill, self.a = cx, cy, rx, ry, fill, a

    def d(self, g=0):
        rx, ry = self.rx + g, self.ry + g
        return "M%s,%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s Z" % (
            num(self.cx + rx), num(self.cy), num(rx), num(ry), num(self.cx - rx), num(self.cy), num(rx), num(ry), num(self.cx + rx), num(self.cy))


class Box:
    def __init__(self, x, y, w, h, r=0, fill=None, **a):
        self.x, self.y, self.w, self.h, self.r, self.fill, self.a = x, y, w, h, r, fill, a

    def d(self, g=0):
        x, y, w, h = self.x - g, self.y - g, self.w + 2 * g, self.h + 2 * g
        r = min(self.r + g if self.r > 0 else 0, w / 2, h / 2)
        if r <= 0:
            return "M%s,%s H%s V%s H%s Z" % (num(x), num(y), num(x + w), num(y + h), num(x))
        return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z" % (
            num(x + r), num(y), num(x + w - r), num(r), num(r), num(x + w), num(y + r), num(y + h - r), num(r), num(r),
            num(x + w - r), num(y + h), num(x + r), num(r), num(r), num(x), num(y + h - r), num(y + r), num(r), num(r),
            num(x + r), num(y)))


class Poly:
    def __init__(self, pts, k=0.12, fill=None, **a):
        self.pts, self.k, self.fill, self.a = _cw(list(pts)), k, fill, a

    def grown(self, g):
        if g == 0:
            return self.pts
        pts, n, out = self.pts, len(self.pts), []
        for i in range(n):
            p, c, q = pts[i - 1], pts[i], pts[(i + 1) % n]
            # Outward normals of the two edges meeting at c (clockwise on screen, y down).
            def normal(a, b):
                ex, ey = b[0] - a[0], b[1] - a[1]
                ln = math.hypot(ex, ey) or 1
                return (ey / ln, -ex / ln)
            n1, n2 = normal(p, c), normal(c, q)
            bx, by = n1[0] + n2[0], n1[1] + n2[1]
            bl = math.hypot(bx, by) or 1
            cos_half = max(0.35, (bx * n1[0] + by * n1[1]) / bl)
            out.append((c[0] + bx / bl * g / cos_half, c[1] + by / bl * g / cos_half))
        return out

    def d(self, g=0):
        return rounded_poly_d(self.grown(g), self.k) if self.k > 0 else d_of(self.grown(g))


def compose(pieces, sw, shadow=None, outline=True):
    """Shadow, one shared outline and the pieces' fills, as a list of elements."""
    out = []
    if shadow:
        out.append(shadow_path(" ".join(p.d(sw / 2) for p in pieces), shadow[0], shadow[1]))
    if outline:
        out.append(path(" ".join(p.d(sw / 2) for p in pieces), fill=OUT))
    for p in pieces:
        if p.fill is not None:
            out.append(path(p.d(), fill=p.fill, **p.a))
    return out


def place(elems, cx, cy, size, rotate=0):
    """Puts elements designed in a 100 x 100 box at (cx, cy), size units across."""
    s = size / 100.0
    t = "translate(%s,%s)" % (num(cx), num(cy))
    if rotate:
        t += " rotate(%s)" % num(rotate)
    t += " scale(%s) translate(-50,-50)" % num(s)
    return group(elems, t)


# --- dashes -------------------------------------------------------------------------------
# The rasteriser's own dashing leaves stray lines at some sizes, so dashes are drawn as
# separate short strokes cut from a sampled outline.


def rrect_outline(x, y, w, h, r, steps=8):
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    pts.append(pts[0])
    return pts


def circle_outline(cx, cy, r, steps=96):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps + 1)]


def dashes_d(pts, dash, gap):
    """A path of dash strokes walking along the polyline pts."""
    out, cur, on, left = [], [pts[0]], True, dash
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        seg = math.hypot(bx - ax, by - ay)
        pos = 0.0
        while seg - pos > left:
            pos += left
            p = (ax + (bx - ax) * pos / seg, ay + (by - ay) * pos / seg)
            if on:
                cur.append(p)
                out.append(cur)
            cur = [p]
            on = not on
            left = dash if on else gap
        left -= seg - pos
        if on:
            cur.append((bx, by))
    if on and len(cur) > 1:
        out.append(cur)
    return " ".join("M" + " L".join("%s,%s" % (num(px), num(py)) for px, py in d) for d in out)
