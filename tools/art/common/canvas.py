"""The writer of the large pictures (room backgrounds and the lobby's room buttons).

Only draws what the game's SVG rasteriser understands: paths, basic shapes, linear and
radial gradients, strokes, opacity and transforms. Soft edges are made from gradients,
never from blur, and outlines around merged blobs from a stroked pass under a fill pass.
"""

import math

from common import palette

OUT = palette.ink  # the house outline colour


def n(v):
    """Shortest decimal form, to keep files small: whole pixels for coordinates (even on the
    largest screens that is under one screen pixel), one decimal for small sizes."""
    if abs(v) >= 50:
        return str(round(v))
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def smooth(points, closed=False):
    """Catmull-Rom curve through the points, as path data starting with M."""
    p = list(points)
    count = len(p)
    d = [f"M{n(p[0][0])},{n(p[0][1])}"]
    segments = count if closed else count - 1
    for i in range(segments):
        if closed:
            p0, p1, p2, p3 = p[i - 1], p[i], p[(i + 1) % count], p[(i + 2) % count]
        else:
            p0 = p[max(i - 1, 0)]
            p1 = p[i]
            p2 = p[i + 1]
            p3 = p[min(i + 2, count - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p2[0])},{n(p2[1])}")
    if closed:
        d.append("Z")
    return "".join(d)


def ridge_path(points, bottom=1030):
    """A landmass whose top edge runs smoothly through the points; sides and floor sit
    off the picture so the outline only shows along the top."""
    first, last = points[0], points[-1]
    return smooth(points) + f"L{n(last[0])},{n(bottom)} L{n(first[0])},{n(bottom)}Z"


def segments_path(segments):
    """Separate straight strokes as one path in relative steps, which is far shorter than
    absolute coordinates for many small marks. Steps are taken from the printed position so
    rounding never drifts."""
    d = []
    px, py = 0.0, 0.0
    for i, (start, end) in enumerate(segments):
        for j, (x, y) in enumerate((start, end)):
            cmd = ("M" if i == 0 else "m") if j == 0 else "l"
            dx, dy = (x, y) if cmd == "M" else (x - px, y - py)
            sx, sy = n(dx), n(dy)
            d.append(f"{cmd}{sx},{sy}")
            px, py = (float(sx), float(sy)) if cmd == "M" else (px + float(sx), py + float(sy))
    return "".join(d)


def star_path(cx, cy, r_out, r_in, spikes=5, rot=-90.0):
    out = []
    for i in range(spikes * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / spikes)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in out) + "Z"


def sparkle_path(cx, cy, r):
    """Four-pointed twinkle with concave sides."""
    k = r * 0.18
    return (
        f"M{n(cx)},{n(cy - r)} Q{n(cx + k)},{n(cy - k)} {n(cx + r)},{n(cy)} "
        f"Q{n(cx + k)},{n(cy + k)} {n(cx)},{n(cy + r)} Q{n(cx - k)},{n(cy + k)} {n(cx - r)},{n(cy)} "
        f"Q{n(cx - k)},{n(cy - k)} {n(cx)},{n(cy - r)}Z"
    )


def _attrs(kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            # Opacities and other fractions need more digits than coordinates do.
            value = f"{round(value, 3):g}" if abs(value) < 1 else n(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


class Canvas:
    def __init__(self, width=2200, height=1000):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next = 0
        self._cache = {}

    # -- gradients -------------------------------------------------------------------------

    def _new_id(self):
        self._next += 1
        return f"g{self._next}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            op = f' stop-opacity="{round(stop[2], 3)}"' if len(stop) > 2 else ""
            out.append(f'<stop offset="{round(offset, 3)}" stop-color="{color}"{op}/>')
        return "".join(out)

    def _cached(self, key, make):
        if key not in self._cache:
            gid = self._new_id()
            self.defs.append(make(gid))
            self._cache[key] = f"url(#{gid})"
        return self._cache[key]

    def linear(self, stops, x1, y1, x2, y2):
        """Gradient in picture coordinates."""
        key = ("lin", tuple(map(tuple, stops)), x1, y1, x2, y2)
        return self._cached(
            key,
            lambda gid: f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
            f'y2="{n(y2)}" gradientUnits="userSpaceOnUse">{self._stops(stops)}</linearGradient>',
        )

    def vertical(self, stops):
        """Top-to-bottom gradient over the shape's own box."""
        key = ("vert", tuple(map(tuple, stops)))
        return self._cached(
            key,
            lambda gid: f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f"{self._stops(stops)}</linearGradient>",
        )

    def horizontal(self, stops):
        """Left-to-right gradient over the shape's own box."""
        key = ("horiz", tuple(map(tuple, stops)))
        return self._cached(
            key,
            lambda gid: f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="100%" y2="0%">'
            f"{self._stops(stops)}</linearGradient>",
        )

    def radial(self, stops, cx, cy, rx, ry=None):
        """Radial gradient in picture coordinates; an ellipse when ry differs from rx
        (done with a gradient transform, which the rasteriser honours)."""
        ry = rx if ry is None else ry
        key = ("rad", tuple(map(tuple, stops)), cx, cy, rx, ry)
        if rx == ry:
            return self._cached(
                key,
                lambda gid: f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(rx)}" '
                f'gradientUnits="userSpaceOnUse">{self._stops(stops)}</radialGradient>',
            )
        return self._cached(
            key,
            lambda gid: f'<radialGradient id="{gid}" cx="0" cy="0" r="1" gradientUnits="userSpaceOnUse" '
            f'gradientTransform="matrix({n(rx)} 0 0 {n(ry)} {n(cx)} {n(cy)})">'
            f"{self._stops(stops)}</radialGradient>",
        )

    def ball(self, light, mid, dark, cx=0.32, cy=0.28, r=0.8):
        """The house shading: a light spot top-left fading to a darker rim, over the shape's
        own box (the rasteriser keeps it round, so it suits round-ish shapes best)."""
        key = ("ball", light, mid, dark, cx, cy, r)
        return self._cached(
            key,
            lambda gid: f'<radialGradient id="{gid}" cx="{round(cx * 100)}%" cy="{round(cy * 100)}%" '
            f'r="{round(r * 100)}%">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>',
        )

    # -- elements --------------------------------------------------------------------------

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {_attrs(kw)}/>")

    def open(self, **kw):
        self.body.append(f"<g {_attrs(kw)}>" if kw else "<g>")

    def close(self):
        self.body.append("</g>")

    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        if stroke is not None and sw is None:
            sw = 6
        self.el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def line(self, d, stroke, sw, opacity=None, cap="round"):
        self.el(
            "path", d=d, fill="none", stroke=stroke, stroke_width=sw,
            stroke_linecap=None if cap == "round" else cap, stroke_opacity=opacity,
        )

    def shadow(self, tag, dx=10, dy=10, alpha=0.28, **geom):
        """The house drop shadow: the same shape in the outline colour, offset down-right."""
        self.el(tag, transform=f"translate({n(dx)},{n(dy)})", fill=OUT, fill_opacity=alpha, **geom)

    def solid(self, tag, fill, sw=6, shadow=None, stroke=OUT, **geom):
        """An outlined shape, optionally with its drop shadow first."""
        if shadow:
            self.shadow(tag, *shadow, **geom)
        if stroke and sw:
            self.el(tag, fill=fill, stroke=stroke, stroke_width=sw, **geom)
        else:
            self.el(tag, fill=fill, **geom)

    def blob(self, circles, fill, sw=6, shadow=None, stroke=OUT, gloss=None):
        """Overlapping circles drawn as one outlined shape: outline pass, then fill pass."""
        if shadow:
            dx, dy, alpha = shadow
            self.open(transform=f"translate({n(dx)},{n(dy)})", fill=OUT, fill_opacity=alpha)
            for cx, cy, r in circles:
                self.el("circle", cx=n(cx), cy=n(cy), r=n(r))
            self.close()
        if sw:
            self.open(fill=stroke)
            for cx, cy, r in circles:
                self.el("circle", cx=n(cx), cy=n(cy), r=n(r + sw / 2))
            self.close()
        self.open(fill=fill)
        for cx, cy, r in circles:
            self.el("circle", cx=n(cx), cy=n(cy), r=n(r - sw / 2 if sw else r))
        self.close()
        if gloss:
            color, alpha = gloss
            self.open(fill=color, fill_opacity=alpha)
            for cx, cy, r in circles[: max(1, len(circles) // 2)]:
                self.el("ellipse", cx=n(cx - r * 0.3), cy=n(cy - r * 0.38), rx=n(r * 0.42), ry=n(r * 0.22))
            self.close()

    def soft_rect(self, x0, y0, x1, y1, fade, color, alpha):
        """A translucent panel whose edges fade out over `fade` pixels: a solid core, four
        linear-gradient edges and four radial-gradient corners. Nine tiles cost the
        rasteriser about one panel's area; nested layers would cost one per layer."""
        ix0, iy0, ix1, iy1 = x0 + fade, y0 + fade, x1 - fade, y1 - fade
        # Smoothstep falloff: a straight ramp shows a rim where it meets the core.
        ramp = [(t, color, round(alpha * (1 - (3 * t * t - 2 * t * t * t)), 3)) for t in (0, 0.3, 0.7, 1)]
        self.el("rect", x=n(ix0), y=n(iy0), width=n(ix1 - ix0), height=n(iy1 - iy0), fill=color,
                fill_opacity=alpha)
        edges = [
            (ix0, y0, ix1 - ix0, fade, (ix0, iy0, ix0, y0)),
            (ix0, iy1, ix1 - ix0, fade, (ix0, iy1, ix0, y1)),
            (x0, iy0, fade, iy1 - iy0, (ix0, iy0, x0, iy0)),
            (ix1, iy0, fade, iy1 - iy0, (ix1, iy0, x1, iy0)),
        ]
        for x, y, w, h, (gx1, gy1, gx2, gy2) in edges:
            self.el("rect", x=n(x), y=n(y), width=n(w), height=n(h), fill=self.linear(ramp, gx1, gy1, gx2, gy2))
        corners = [(x0, y0, ix0, iy0), (ix1, y0, ix1, iy0), (x0, iy1, ix0, iy1), (ix1, iy1, ix1, iy1)]
        for x, y, cx, cy in corners:
            self.el("rect", x=n(x), y=n(y), width=n(fade), height=n(fade), fill=self.radial(ramp, cx, cy, fade))

    def card_band(self, color=OUT, alpha=0.3):
        """The calm, darker area the cards sit on (x 500-1700, y 150-900), soft at its edges."""
        self.soft_rect(430, 95, 1770, 955, 110, color, alpha)

    def render(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n'
        )
        # Round joins and caps for every outline, set once for the whole picture.
        return (head + "<defs>" + "\n".join(self.defs) + "</defs>\n"
                + '<g stroke-linejoin="round" stroke-linecap="round">\n' + "\n".join(self.body) + "\n</g>\n</svg>\n")
