"""Small helpers for writing the clips' SVG parts.

Only what SDL_image's rasteriser draws: paths, rects, circles, ellipses, polygons,
linear and radial gradients, strokes, opacity and group transforms (no text, filters,
masks, clip paths, patterns or <use>). A part's size in world units is its width and
height divided by 100, and the part is placed by its centre.
"""

import math

OUT = "#1a1240"  # the outline ink of every sprite
SHADOW = 0.45


def num(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def el(tag, **attrs):
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (name, num(v) if isinstance(v, (int, float)) else v))
    return "<%s %s/>" % (tag, " ".join(parts))


def group(children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % num(opacity)
    return "<g%s>" % attrs + "".join(children) + "</g>"


def rgb(c):
    h = c.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def light(c, t=0.55):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    # Towards the outline ink, so shading stays violet rather than grey.
    return mix(c, OUT, t)


class Svg:
    """One part: width x height pixels showing the view box (x, y, w, h)."""

    def __init__(self, w, h, box=None):
        self.w, self.h = w, h
        self.box = box if box is not None else (0, 0, w, h)
        self.defs = []
        self.body = []
        self._ids = set()

    def _stops(self, stops):
        out = []
        for s in stops:
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=s[0], stop_color=s[1], stop_opacity=op))
        return "".join(out)

    def radial(self, gid, stops, cx=0.34, cy=0.28, r=0.8):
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

    def ball(self, base, cx=0.34, cy=0.28, r=0.8):
        """The house shading: a light spot top-left, darker towards the edge."""
        return self.radial(
            "b" + base.lstrip("#") + num(cx * 100) + num(cy * 100),
            [(0, light(base, 0.62)), (0.38, base), (0.85, dark(base, 0.3)), (1, dark(base, 0.3))],
            cx, cy, r,
        )

    def glow(self, base, gid=None):
        """A soft light fading out to nothing at the edge."""
        return self.radial(
            gid or "g" + base.lstrip("#"),
            [(0, "#ffffff", 1), (0.3, light(base, 0.4), 0.9), (0.7, base, 0.35), (1, base, 0)],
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


# --- shapes ---------------------------------------------------------------------------


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rrect(x, y, w, h, r, **a):
    r = min(r, w / 2, h / 2)
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **a)


def path(d, **a):
    return el("path", d=d, **a)


def poly(points, **a):
    return el("polygon", points=" ".join("%s,%s" % (num(x), num(y)) for x, y in points), **a)


def ink(sw, **a):
    a.update(stroke=OUT, stroke_width=sw, stroke_linejoin="round")
    return a


def line(d, color=OUT, width=6, opacity=None):
    return path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", stroke_opacity=opacity)


def shadow(shape_d, dx, dy):
    return path(shape_d, fill=OUT, fill_opacity=SHADOW, transform="translate(%s,%s)" % (num(dx), num(dy)))


def gloss(cx, cy, r, a0=188, a1=268, bulge=2.6, opacity=0.85):
    """The white glossy arc hugging a round shape's top-left edge (angles, y down)."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    d = "M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (
        num(p0[0]), num(p0[1]), num(r), num(r), num(p1[0]), num(p1[1]),
        num(r * bulge), num(r * bulge), num(p0[0]), num(p0[1]))
    return path(d, fill="#ffffff", fill_opacity=opacity)


def star_d(cx, cy, ro, ri, n=5, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(turn + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in pts) + " Z"


def rounded_star_d(cx, cy, ro, ri, n=5, turn=-90.0, k=0.12):
    """A star whose points are softly rounded (a quadratic curve at each corner)."""
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(turn + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out = []
    m = len(pts)
    for i in range(m):
        p, prev, nxt = pts[i], pts[i - 1], pts[(i + 1) % m]
        a = (p[0] + (prev[0] - p[0]) * k, p[1] + (prev[1] - p[1]) * k)
        b = (p[0] + (nxt[0] - p[0]) * k, p[1] + (nxt[1] - p[1]) * k)
        out.append(("L" if out else "M") + "%s,%s Q%s,%s %s,%s" % (
            num(a[0]), num(a[1]), num(p[0]), num(p[1]), num(b[0]), num(b[1])))
    return " ".join(out) + " Z"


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
