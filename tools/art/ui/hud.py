"""hud/: the top bar, counter pills, plus button, level badge and experience bar."""

import drawings as dr
import widgets as wg
from common import palette
from common.shapes import OUT, Svg, circle, path, rays_d, rrect, star_d


def bar():
    svg = Svg(2000, 110)
    g = svg.linear("hudbar", [(0, "#3a2a7a"), (1, "#21174a")])
    # Runs off the top edge, so only the bottom corners are rounded.
    d = "M4,-10 H1996 V58 A44,44 0 0 1 1952,102 H48 A44,44 0 0 1 4,58 Z"
    svg.add(path(d, fill=OUT, fill_opacity=0.45, transform="translate(0,4)"))
    svg.add(path(d, fill=g, fill_opacity=0.9, stroke=OUT, stroke_width=5))
    svg.add(path("M48,91 H1952", stroke="#b9a6ff", stroke_opacity=0.45, stroke_width=2.5, stroke_linecap="round"))
    return svg


def counter():
    svg = Svg(260, 70)
    x, y, w, h = 4, 5, 248, 58
    svg.add(rrect(x, y, w, h, h / 2, fill="#120b2e", fill_opacity=0.7, stroke=OUT, stroke_width=5))
    # Inset: a darker band under the top edge, a light rim round the whole.
    svg.add(rrect(x + 6, y + 4, w - 12, h * 0.32, h * 0.16, fill="#000000", fill_opacity=0.25))
    svg.add(rrect(x + 3.5, y + 3.5, w - 7, h - 7, (h - 7) / 2, fill="none", stroke="#b9a6ff", stroke_opacity=0.7, stroke_width=2.5))
    return svg


def plus():
    svg = Svg(55, 55, 100, 100)

    def glyph():
        return [path("M50,26 V74 M26,50 H74", stroke="#ffffff", stroke_width=15, stroke_linecap="round", fill="none")]

    svg.add(wg.round_button(svg, 100, dr.GREEN, wg.outlined_glyph(glyph, sw=9)(svg), 1.0, sw_frac=0.08))
    return svg


def level_badge():
    svg = Svg(110, 110, 100, 100)
    g = svg.radial("lvl", [(0, "#fff7c0"), (0.4, palette.starYellow), (1, "#f0a000")], 0.36, 0.3, 0.8)
    d = star_d(48, 51, 46, 30, k=0.22)
    svg.add(path(d, fill=OUT, fill_opacity=0.45, transform="translate(3,4)"))
    svg.add(path(d, fill=g, stroke=OUT, stroke_width=6, stroke_linejoin="round"))
    face = svg.radial("lvlin", [(0, palette.gold), (1, "#e08a00")], 0.4, 0.35, 0.7)
    svg.add(circle(48, 52, 23, fill=face, stroke="#c86e00", stroke_width=3))
    svg.add(path("M28,40 Q33,27 45,22", stroke="#ffffff", stroke_opacity=0.8, stroke_width=4.5, stroke_linecap="round", fill="none"))
    return svg


def gift_glyph():
    """A wrapped present in the 100 box: white so outlined_glyph can ink it."""
    return [
        rrect(20, 44, 60, 42, 6, fill="#ffffff"),
        rrect(14, 30, 72, 18, 6, fill="#ffffff"),
        path("M50,30 V86", stroke=palette.ticketPink, stroke_width=9, fill="none"),
        path("M50,30 C40,12 22,16 30,28 C34,32 44,31 50,30 C56,31 66,32 70,28 C78,16 60,12 50,30 Z",
             fill="#ffffff"),
    ]


def bonus_button():
    svg = Svg(120, 120, 100, 100)
    svg.add(wg.round_button(svg, 100, dr.PINK, wg.outlined_glyph(gift_glyph, sw=8)(svg), 0.62, sw_frac=0.07))
    return svg


def bonus_clock():
    """The little alarm clock on the bonus button: it shakes while the bonus is due."""
    svg = Svg(50, 50, 100, 100)
    face = svg.radial("clk", [(0, "#ffffff"), (0.7, palette.cardCream), (1, "#e6d6b0")], 0.4, 0.35, 0.7)
    svg.add(circle(26, 20, 10, fill=palette.dangerRed, stroke=OUT, stroke_width=5))
    svg.add(circle(74, 20, 10, fill=palette.dangerRed, stroke=OUT, stroke_width=5))
    svg.add(circle(52, 58, 38, fill=OUT, fill_opacity=0.45))
    svg.add(circle(50, 55, 38, fill=face, stroke=OUT, stroke_width=6))
    svg.add(path("M50,55 V32 M50,55 H66", stroke=OUT, stroke_width=6, stroke_linecap="round", fill="none"))
    svg.add(circle(50, 55, 5, fill=palette.dangerRed))
    return svg


def bonus_glow():
    """Warm rays and a soft halo behind the bonus button while it can be collected."""
    svg = Svg(200, 200, 100, 100)
    halo = svg.glow(palette.gold, "bonusHalo")
    svg.add(path(rays_d(50, 50, 16, 50, 12, 14), fill=palette.starYellow, fill_opacity=0.55))
    svg.add(circle(50, 50, 40, fill=halo))
    return svg


def free_credits():
    """The free tickets button: a cyan round button with a white play sign (a video)."""
    svg = Svg(110, 110, 100, 100)

    def glyph():
        return [path("M38,26 L76,50 L38,74 Z", fill="#ffffff", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")]

    svg.add(wg.round_button(svg, 100, dr.CYAN, wg.outlined_glyph(glyph, sw=9)(svg), 0.9, sw_frac=0.07))
    return svg


def sprites():
    exp = Svg(240, 40)
    exp.add(wg.bar_frame(exp, 240, 40))
    fill = Svg(230, 30)
    fill.add(wg.bar_fill(fill, 230, 30, dr.YELLOW))
    return {
        "hud/bar": bar(),
        "hud/counter": counter(),
        "hud/plus": plus(),
        "hud/freeCredits": free_credits(),
        "hud/levelBadge": level_badge(),
        "hud/expBar": exp,
        "hud/expBarFill": fill,
        "hud/bonusButton": bonus_button(),
        "hud/bonusClock": bonus_clock(),
        "hud/bonusGlow": bonus_glow(),
    }
