"""The kit every art generator shares: the palette and the SVG helpers.

Each generator's main script puts tools/art on sys.path and imports `common.palette`,
`common.colour`, `common.shapes` (sprites built from element strings) or `common.canvas`
(the large room pictures, written shape by shape).
"""
