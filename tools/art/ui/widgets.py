"""Buttons, panels and bars shared by the HUD, gameplay and dialog sprites."""

import re

from common import palette
from common.colour import dark, light, mix
from common.shapes import (
    Box,
    OUT,
    Poly,
    circle,
    dashes_d,
    gloss,
    path,
    pill_gloss,
    place,
    poly,
    rrect,
    rrect_outline,
    shadow_circle,
    shadow_path,
    shadow_rrect,
    star_d,
)


def round_button(svg, size, color, glyph=None, glyph_size=0.55, sw_frac=0.07, glyph_dy=0.0):
    """A glossy round button filling a size x size box, with an optional 100-box glyph."""
    sw = size * sw_frac
    sh = size * 0.045
    r = size / 2 - sw / 2 - sh - size * 0.01
    c = size / 2 - sh / 2
    out = [shadow_circle(c, c, r, sw, sh)]
    out.append(circle(c, c, r, fill=svg.ball(color, 0.35, 0.28, 0.85), stroke=OUT, stroke_width=sw))
    out.append(circle(c, c, r - sw * 0.9, fill="none", stroke=light(color, 0.5), stroke_width=sw * 0.35, stroke_opacity=0.7))
    if glyph:
        out.append(place(glyph, c, c + size * glyph_dy, size * glyph_size))
    out.append(gloss(c, c, r - sw * 0.8, 180, 272, 2.6, opacity=0.6))
    return out


def pill_button(svg, w, h, color, sw=None, x=0, y=0, gid=None):
    """A glossy pill button filling a w x h box (stroke and shadow kept inside)."""
    sw = sw if sw is not None else h * 0.09
    sh = h * 0.06
    m = max(1.0, h * 0.02)  # keeps the anti-aliased edge inside the view box
    bx, by = x + sw / 2 + m, y + sw / 2 + m
    bw, bh = w - sw - sh - 2 * m, h - sw - sh - 2 * m
    g = svg.linear(gid or ("pill" + color[1:]), [(0, light(color, 0.5)), (0.45, color), (1, dark(color, 0.3))])
    out = [shadow_rrect(bx, by, bw, bh, bh / 2, sw, sh, sh)]
    out.append(rrect(bx, by, bw, bh, bh / 2, fill=g, stroke=OUT, stroke_width=sw))
    # A darker lip along the bottom gives the pill some depth.
    out.append(rrect(bx + sw * 0.6, by + bh * 0.62, bw - sw * 1.2, bh * 0.38 - sw * 0.55, (bh * 0.38 - sw * 0.55) / 2,
                     fill=dark(color, 0.22), fill_opacity=0.45))
    out += pill_gloss(bx, by, bw, bh, sw)
    return out


def panel(svg, x, y, w, h, r, fill, sw, stroke=OUT, fill_opacity=None, inner=None, shadow=True, gid=None):
    """A rounded panel: shadow, body, outline and an optional light inner rim."""
    out = []
    if shadow:
        out.append(shadow_rrect(x, y, w, h, r, sw, sw * 0.8, sw))
    out.append(rrect(x, y, w, h, r, fill=fill, fill_opacity=fill_opacity, stroke=stroke, stroke_width=sw))
    if inner:
        g = sw * 0.9
        out.append(rrect(x + g, y + g, w - 2 * g, h - 2 * g, max(1, r - g), fill="none", stroke=inner, stroke_width=sw * 0.4, stroke_opacity=0.8))
    return out


def dark_panel(svg, x, y, w, h, r, sw, opacity=0.82):
    """The translucent night-purple panel of the gameplay screen, with a light rim."""
    g = svg.linear("dpanel", [(0, "#45338f"), (1, "#241850")])
    return panel(svg, x, y, w, h, r, g, sw, fill_opacity=opacity, inner="#b9a6ff", shadow=False)


def inset(x, y, w, h, r, fill=palette.ink, opacity=0.45, rim="#ffffff", rim_opacity=0.18, sw=2):
    """A recessed area (dark, with a faint light rim at the bottom edge)."""
    return [
        rrect(x, y, w, h, r, fill=fill, fill_opacity=opacity),
        rrect(x, y, w, h, r, fill="none", stroke=rim, stroke_opacity=rim_opacity, stroke_width=sw),
    ]


def bar_frame(svg, w, h):
    sw = h * 0.12
    sh = h * 0.06
    bx, by = sw / 2 + 1, sw / 2 + 1
    bw, bh = w - sw - sh - 2, h - sw - sh - 2
    g = svg.linear("barframe", [(0, palette.ink), (1, "#3b2c78")])
    out = [shadow_rrect(bx, by, bw, bh, bh / 2, sw, sh, sh)]
    out.append(rrect(bx, by, bw, bh, bh / 2, fill=g, stroke=OUT, stroke_width=sw))
    out.append(rrect(bx + sw * 0.5, by + sw * 0.5, bw - sw, bh - sw, (bh - sw) / 2, fill="none", stroke="#b9a6ff", stroke_opacity=0.55, stroke_width=sw * 0.35))
    return out


def bar_fill(svg, w, h, color):
    """A bar's fill: drawn cropped from the left, so the glossy band runs full length."""
    g = svg.linear("fill" + color[1:], [(0, light(color, 0.55)), (0.5, color), (1, dark(color, 0.25))])
    out = [rrect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2, fill=g)]
    out.append(rrect(h * 0.25, h * 0.14, w - h * 0.5, h * 0.28, h * 0.14, fill="#ffffff", fill_opacity=0.55))
    out.append(rrect(h * 0.25, h * 0.7, w - h * 0.5, h * 0.12, h * 0.06, fill=mix(color, "#000000", 0.2), fill_opacity=0.35))
    return out


def ribbon(svg, w, h, color, accent, sw, band, tail, drop, stars=True):
    """A banner: a front band and two notched tails folding behind it, lower down.

    band is (x0, y0, x1, y1) of the front; tail is how far each tail reaches under
    the band, drop how far it hangs below it.
    """
    bx0, by0, bx1, by1 = band
    g = svg.linear("band" + color[1:], [(0, light(color, 0.45)), (0.45, color), (1, dark(color, 0.3))])
    tg = svg.linear("tail" + color[1:], [(0, color), (1, dark(color, 0.4))])
    margin = sw + 2  # half the outline and the shadow's offset stay inside
    ty0, ty1 = by0 + (by1 - by0) * 0.3, by1 + drop
    notch = margin + (bx0 - margin) * 0.55
    left = Poly([(bx0 + tail, ty0), (margin, ty0), (notch, (ty0 + ty1) / 2), (margin, ty1), (bx0 + tail, ty1)], k=0.06, fill=tg)
    right = Poly([(w - x, y) for x, y in left.pts], k=0.06, fill=tg)
    front = Box(bx0, by0, bx1 - bx0, by1 - by0, (by1 - by0) * 0.16, fill=g)
    pieces = [left, right, front]
    out = [shadow_path(" ".join(p.d(sw / 2) for p in pieces), sw * 0.4, sw * 0.6)]
    out.append(path(" ".join(p.d(sw / 2) for p in pieces), fill=OUT))
    out.append(path(left.d(), fill=tg))
    out.append(path(right.d(), fill=tg))
    fold = dark(color, 0.55)
    lip = (by1 - by0) * 0.07
    out.append(poly([(bx0, by1 - lip), (bx0 + tail, ty1), (bx0 + tail, by1 - lip)], fill=fold))
    out.append(poly([(bx1, by1 - lip), (bx1 - tail, ty1), (bx1 - tail, by1 - lip)], fill=fold))
    out.append(path(front.d(), fill=g))
    bh = by1 - by0
    e = bh * 0.085
    stitch = dashes_d(rrect_outline(bx0 + e, by0 + e, bx1 - bx0 - 2 * e, bh - 2 * e, bh * 0.1), bh * 0.1, bh * 0.065)
    out.append(path(stitch, fill="none", stroke="#ffffff", stroke_opacity=0.55, stroke_width=sw * 0.38, stroke_linecap="round"))
    out.append(rrect(bx0 + bh * 0.15, by0 + bh * 0.04, bx1 - bx0 - bh * 0.3, bh * 0.21, bh * 0.105, fill="#ffffff", fill_opacity=0.3))
    out.append(rrect(bx0 + bh * 0.28, by0 + bh * 0.085, bh * 0.62, bh * 0.07, bh * 0.035, fill="#ffffff", fill_opacity=0.75))
    if stars:
        s = bh * 0.09
        for sx in (bx0 + bh * 0.3, bx1 - bh * 0.3):
            sy = by0 + bh * 0.55
            out.append(path(star_d(sx, sy, s, s * 0.45), fill=accent, stroke=OUT, stroke_width=sw * 0.3, stroke_linejoin="round"))
    return out


def outlined_glyph(elems_fn, sw=9):
    """A light glyph with a dark outline: the glyph drawn once thick in ink, then in white."""

    def fatten(e):
        m = re.search(r'stroke="#ffffff" stroke-width="([\d.]+)"', e)
        if m:
            return e.replace(m.group(0), 'stroke="%s" stroke-width="%s"' % (OUT, float(m.group(1)) + sw))
        return e.replace('fill="#ffffff"', 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUT, OUT, sw))

    def build(svg):
        return [fatten(e) for e in elems_fn()] + elems_fn()

    return build
