"""dialogs/: the dialog panel, title ribbon, close and pill buttons, backdrop and reward slot."""

import drawings as dr
import widgets as wg
from common import palette
from common.shapes import OUT, Svg, el, path, rrect, shadow_rrect


def step_button(plus):
    # The settings' volume steps: round, 0.8 wide, a sign readable at a glance.
    svg = Svg(80, 80, 100, 100)

    def glyph():
        d = "M26,50 H74" + (" M50,26 V74" if plus else "")
        return [path(d, stroke="#ffffff", stroke_width=15, stroke_linecap="round", fill="none")]

    svg.add(wg.round_button(svg, 100, "#2f9dff", wg.outlined_glyph(glyph, sw=9)(svg), 1.0, sw_frac=0.08))
    return svg


def panel():
    svg = Svg(700, 500)
    x, y, w, h, r, sw = 9, 8, 674, 474, 44, 10
    cream = svg.radial("cream", [(0, "#fffdf6"), (0.6, palette.cardCream), (1, "#f6e6c4")], 0.3, 0.2, 0.95)
    svg.add(shadow_rrect(x, y, w, h, r, sw, 5, 8))
    svg.add(rrect(x, y, w, h, r, fill=cream))
    # The soft inner shadow: a warm band just inside the outline, fading inwards.
    svg.add(rrect(x + 7, y + 7, w - 14, h - 14, r - 7, fill="none", stroke="#e9d2a4", stroke_width=12, stroke_opacity=0.8))
    svg.add(rrect(x + 14, y + 14, w - 28, h - 28, r - 14, fill="none", stroke="#efdcb6", stroke_width=5, stroke_opacity=0.6))
    svg.add(rrect(x + 40, y + 22, w - 80, 14, 7, fill="#ffffff", fill_opacity=0.7))
    svg.add(rrect(x, y, w, h, r, fill="none", stroke=OUT, stroke_width=sw))
    return svg


def ribbon():
    svg = Svg(500, 110)
    svg.add(wg.ribbon(svg, 500, 110, palette.ticketPink, "#fff2a6", sw=6, band=(46, 10, 454, 88), tail=36, drop=14))
    return svg


def close_button():
    svg = Svg(90, 90, 100, 100)

    def cross():
        return [el("path", d="M30,30 L70,70 M70,30 L30,70", stroke="#ffffff", stroke_width=15, stroke_linecap="round", fill="none")]

    svg.add(wg.round_button(svg, 100, dr.RED, wg.outlined_glyph(cross, sw=9)(svg), 1.0))
    return svg


def pill(color):
    svg = Svg(280, 90)
    svg.add(wg.pill_button(svg, 280, 90, color, sw=7))
    return svg


def modal():
    svg = Svg(200, 200)
    svg.add(rrect(0, 0, 200, 200, 0, fill="#000000"))
    return svg


def reward_slot():
    svg = Svg(140, 170)
    outer = svg.linear("slot", [(0, "#ffffff"), (0.6, "#fff8ea"), (1, "#f1dfbb")])
    inner = svg.linear("slotin", [(0, "#dcc394"), (0.25, "#ead6ad"), (1, "#f3e4c4")])
    svg.add(shadow_rrect(5, 5, 126, 156, 22, 5, 2, 4))
    svg.add(rrect(5, 5, 126, 156, 22, fill=outer, stroke=OUT, stroke_width=5))
    svg.add(rrect(17, 17, 102, 132, 14, fill=inner))
    svg.add(rrect(17, 17, 102, 132, 14, fill="none", stroke="#c9a86e", stroke_width=2, stroke_opacity=0.7))
    svg.add(rrect(24, 9.5, 60, 5, 2.5, fill="#ffffff", fill_opacity=0.9))
    return svg


def sprites():
    return {
        "dialogs/panel": panel(),
        "dialogs/ribbon": ribbon(),
        "dialogs/closeButton": close_button(),
        "dialogs/button_green": pill(dr.GREEN),
        "dialogs/button_blue": pill("#2f9dff"),
        "dialogs/button_red": pill(dr.RED),
        "dialogs/modal": modal(),
        "dialogs/rewardSlot": reward_slot(),
        "dialogs/stepMinus": step_button(False),
        "dialogs/stepPlus": step_button(True),
    }
