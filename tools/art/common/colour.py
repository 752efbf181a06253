"""Colour arithmetic on "#rrggbb" strings."""

from common import palette


def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(x)))) for x in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(ca[i] + (cb[i] - ca[i]) * t for i in range(3)))


def light(c, t=0.55):
    return mix(c, palette.white, t)


def dark(c, t=0.35):
    # Darkening towards the outline ink keeps shadows violet rather than grey.
    return mix(c, palette.ink, t)
