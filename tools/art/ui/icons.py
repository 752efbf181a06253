"""icons/: the reward kinds, 0.8 x 0.8 each."""

import drawings as dr
from common.shapes import Svg, place


def _icon(draw, size=100):
    svg = Svg(80, 80, 100, 100)
    svg.add(place(draw(svg), 50, 50, size) if size != 100 else draw(svg))
    return svg


def sprites():
    return {
        "icons/coin": _icon(dr.coin),
        "icons/ticket": _icon(dr.ticket),
        "icons/energy": _icon(dr.bolt, 94),
        "icons/key": _icon(dr.key),
        "icons/star": _icon(dr.star),
        "icons/crate": _icon(dr.crate),
    }
