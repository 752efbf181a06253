"""The kit every art generator shares: the palette and the SVG helpers.

Generators put tools/art on sys.path (see paths.py) and import `common.palette`,
`common.colour`, `common.shapes` (sprites built from element strings) or `common.canvas`
(the large room pictures, written shape by shape).
"""
