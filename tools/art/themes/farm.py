"""Room 1, Farm: a red barn and silo among patchwork fields, hay bales and a wooden fence."""

from props import cloud, flower, grass_tufts, rolling, sky, sun
from common import palette
from common.canvas import OUT, n, pts, ridge_path


def _field(s, quad, fill, row_color, rows):
    """A field receding into the distance, its furrows running from the far edge to the near one."""
    s.path("M" + pts(quad) + "Z", fill=fill, stroke=OUT, sw=3, stroke_opacity=0.35)
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = quad
    d = []
    for i in range(1, rows):
        t = i / rows
        top = (ax + (bx - ax) * t, ay + (by - ay) * t)
        bottom = (dx + (cx - dx) * t, dy + (cy - dy) * t)
        d.append(f"M{n(top[0])},{n(top[1])} L{n(bottom[0])},{n(bottom[1])}")
    s.line("".join(d), row_color, 4, 0.55)


def _barn(s):
    wall = "M360,700 L360,522 L402,442 L520,392 L638,442 L680,522 L680,700Z"
    lean = "M672,700 L672,598 L812,628 L812,700Z"
    s.path(wall, fill=OUT, fill_opacity=0.28, transform="translate(14,12)")
    s.path(lean, fill=OUT, fill_opacity=0.28, transform="translate(14,12)")
    # Lean-to shed on the right.
    s.path(lean, fill=s.ball("#ff8a7a", "#d8383a", "#9a1e2a", cx=0.3, cy=0.2, r=1.0), stroke=OUT, sw=6)
    s.path("M664,594 L820,626", stroke=OUT, sw=20, stroke_linecap="round")
    s.path("M664,594 L820,626", stroke="#7a5a6a", sw=9, stroke_linecap="round")
    s.line("M700,640 L700,700 M742,648 L742,700 M784,656 L784,700", "#7a1a22", 4, 0.5)
    # Main barn.
    s.path(wall, fill=s.ball("#ff9a88", "#e0403c", "#a01e28", cx=0.3, cy=0.25, r=0.95), stroke=OUT, sw=7)
    s.line("M380,540 L380,690 M420,470 L420,690 M460,430 L460,690 M580,430 L580,690 M620,470 L620,690 "
           "M660,540 L660,690", "#8a1820", 4, 0.35)
    roof_outer = [(340, 532), (390, 436), (520, 376), (650, 436), (700, 532)]
    roof_inner = [(366, 532), (410, 452), (520, 404), (630, 452), (674, 532)]
    roof = "M" + pts(roof_outer) + " L" + pts(list(reversed(roof_inner))) + "Z"
    s.path(roof, fill=s.vertical([(0, "#8e94b8"), (1, "#565c84")]), stroke=OUT, sw=6)
    s.line("M" + pts([(350, 524), (398, 440), (520, 384)]), "#ffffff", 4, 0.45)
    # Hayloft.
    s.solid("rect", palette.cardCream, sw=6, x=484, y=452, width=72, height=70, rx=6)
    s.solid("rect", "#4a2030", sw=0, x=494, y=462, width=52, height=50, rx=3)
    s.path("M494,512 Q505,488 520,496 Q532,484 546,500 L546,512Z", fill="#ffd24a", stroke="#c08a20", sw=2)
    # Weathervane on the ridge.
    s.line("M520,378 L520,318 M498,334 L542,334", OUT, 5)
    s.path("M490,334 L506,322 L506,330 L536,330 L536,324 L552,334 L536,344 L536,338 L506,338 L506,346Z",
           fill=palette.gold, stroke=OUT, sw=3)
    # Big doors with their white cross braces.
    s.solid("rect", palette.cardCream, sw=6, x=446, y=576, width=148, height=124, rx=4)
    for x in (458, 524):
        s.solid("rect", "#c02a30", sw=0, x=x, y=588, width=58, height=112)
        s.line(f"M{x},588 L{x + 58},700 M{x + 58},588 L{x},700", palette.cardCream, 9, cap="butt")
    s.line("M520,576 L520,700", OUT, 5)
    # White trim along the wall corners.
    s.line("M366,528 L366,698 M674,528 L674,698", palette.cardCream, 6, 0.9)


def _silo(s):
    body = "M232,700 L232,468 Q232,400 286,400 Q340,400 340,468 L340,700Z"
    s.path(body, fill=OUT, fill_opacity=0.28, transform="translate(12,12)")
    s.path(body, fill=s.ball("#ffffff", "#c9d3ea", "#7f8cb4", cx=0.3, cy=0.3, r=0.9), stroke=OUT, sw=7)
    s.path("M228,466 Q228,392 286,392 Q344,392 344,466Z", fill=s.ball("#ffb0a0", "#e0463e", "#9a1e28"),
           stroke=OUT, sw=7)
    s.line("M234,520 Q286,532 338,520 M234,580 Q286,592 338,580 M234,640 Q286,652 338,640", "#6a76a0", 5, 0.6)
    s.line("M254,420 Q262,404 280,400", "#ffffff", 6, 0.7)


def _round_bale(s, cx, cy, r):
    s.el("circle", cx=n(cx + r * 0.18), cy=n(cy + r * 0.16), r=n(r), fill=OUT, fill_opacity=0.28)
    s.solid("circle", s.ball("#fff2a0", "#f2c43a", "#c48a1c"), sw=6, cx=n(cx), cy=n(cy), r=n(r))
    d = (f"M{n(cx)},{n(cy)} m{n(-r * 0.15)},0 a{n(r * 0.15)},{n(r * 0.15)} 0 1 1 {n(r * 0.3)},0 "
         f"a{n(r * 0.33)},{n(r * 0.33)} 0 1 1 {n(-r * 0.62)},0 a{n(r * 0.5)},{n(r * 0.5)} 0 1 1 {n(r * 0.98)},0 "
         f"a{n(r * 0.68)},{n(r * 0.68)} 0 1 1 {n(-r * 1.34)},0")
    s.line(d, "#b07818", 4, 0.8)
    s.line(f"M{n(cx - r * 0.7)},{n(cy - r * 0.35)} Q{n(cx - r * 0.55)},{n(cy - r * 0.65)} "
           f"{n(cx - r * 0.25)},{n(cy - r * 0.75)}", "#ffffff", 5, 0.7)


def _square_bales(s, x, y):
    for bx, by in ((x, y), (x + 96, y), (x + 48, y - 58)):
        s.shadow("rect", 10, 10, x=bx, y=by, width=92, height=56, rx=8)
        s.solid("rect", s.vertical([(0, "#ffe47a"), (1, "#dca232")]), sw=5, x=bx, y=by, width=92, height=56, rx=8)
        s.line(f"M{bx + 28},{by + 4} L{bx + 28},{by + 52} M{bx + 64},{by + 4} L{bx + 64},{by + 52}", "#a86e18", 5, 0.7)
        s.line(f"M{bx + 10},{by + 14} L{bx + 22},{by + 10}", "#ffffff", 4, 0.7)


def _tree(s, x, base, size):
    trunk = (f"M{n(x - size * 0.12)},{n(base)} Q{n(x - size * 0.08)},{n(base - size * 0.5)} "
             f"{n(x - size * 0.1)},{n(base - size * 0.8)} L{n(x + size * 0.1)},{n(base - size * 0.8)} "
             f"Q{n(x + size * 0.08)},{n(base - size * 0.5)} {n(x + size * 0.14)},{n(base)}Z")
    s.path(trunk, fill=s.vertical([(0, "#a66a3a"), (1, "#6e3f22")]), stroke=OUT, sw=5)
    c = [(x, base - size * 1.15, size * 0.5), (x - size * 0.4, base - size * 0.9, size * 0.38),
         (x + size * 0.42, base - size * 0.92, size * 0.4), (x - size * 0.15, base - size * 0.7, size * 0.36),
         (x + size * 0.2, base - size * 0.68, size * 0.34)]
    fill = s.radial([(0, "#b8f07a"), (0.5, "#5fc446"), (1, "#2e8a3a")], x - size * 0.35, base - size * 1.5,
                    size * 1.5)
    s.blob(c, fill, sw=6, shadow=(10, 10, 0.25))
    s.open(fill=palette.dangerRed)
    for dx, dy in ((-0.3, -1.0), (0.25, -1.2), (0.45, -0.8), (-0.5, -0.78), (0.05, -0.72)):
        s.el("circle", cx=n(x + dx * size), cy=n(base + dy * size), r=n(size * 0.06))
    s.close()


def _hen(s, x, y, flip=False):
    k = -1 if flip else 1
    s.path(f"M{n(x - 6 * k)},{n(y - 52)} q{n(6 * k)},-14 {n(12 * k)},0 q{n(8 * k)},-10 {n(12 * k)},4 "
           f"q{n(2 * k)},8 {n(-8 * k)},10Z", fill=palette.dangerRed, stroke=OUT, sw=3)
    body = (f"M{n(x - 34 * k)},{n(y - 34)} Q{n(x - 40 * k)},{n(y - 58)} {n(x - 24 * k)},{n(y - 48)} "
            f"Q{n(x - 10 * k)},{n(y - 30)} {n(x - 2 * k)},{n(y - 40)} Q{n(x + 4 * k)},{n(y - 56)} {n(x + 16 * k)},"
            f"{n(y - 46)} Q{n(x + 26 * k)},{n(y - 34)} {n(x + 22 * k)},{n(y - 18)} Q{n(x + 14 * k)},{n(y)} "
            f"{n(x - 8 * k)},{n(y - 2)} Q{n(x - 32 * k)},{n(y - 6)} {n(x - 34 * k)},{n(y - 34)}Z")
    s.path(body, fill=OUT, fill_opacity=0.25, transform="translate(6,5)")
    s.path(body, fill=s.ball("#ffffff", palette.cardCream, "#e6cfa6"), stroke=OUT, sw=4)
    s.path(f"M{n(x + 20 * k)},{n(y - 42)} l{n(12 * k)},4 l{n(-12 * k)},5Z", fill=palette.keyOrange, stroke=OUT, sw=3)
    s.el("circle", cx=n(x + 12 * k), cy=n(y - 42), r=3.5, fill=OUT)
    s.line(f"M{n(x - 4 * k)},{n(y - 2)} L{n(x - 6 * k)},{n(y + 10)} M{n(x + 6 * k)},{n(y - 2)} "
           f"L{n(x + 6 * k)},{n(y + 10)}", palette.keyOrange, 4)


def _fence(s):
    rails = [(892, 24), (940, 24)]
    for y, h in rails:
        s.shadow("rect", 0, 8, x=-20, y=y, width=2240, height=h, rx=10)
    for x in range(30, 2200, 156):
        post = f"M{x},1010 L{x},872 L{x + 18},852 L{x + 36},872 L{x + 36},1010Z"
        s.path(post, fill=OUT, fill_opacity=0.28, transform="translate(8,6)")
        s.path(post, fill=s.vertical([(0, "#f0c084"), (1, "#b87a40")]), stroke=OUT, sw=5)
        s.line(f"M{x + 8},880 L{x + 8},990", "#ffffff", 4, 0.35)
    for y, h in rails:
        s.solid("rect", s.vertical([(0, "#f6cc8e"), (1, "#c48446")]), sw=5, x=-20, y=y, width=2240, height=h, rx=10)
        s.line(f"M0,{y + 7} L2200,{y + 7}", "#ffffff", 3, 0.35)


def draw(s, rng):
    sky(s, [(0, "#4fb8ff"), (0.4, "#9ddcff"), (0.62, "#e4f7ff"), (1, "#e4f7ff")])
    sun(s, 1745, 130, 62)
    cloud(s, 310, 150, 1.0)
    cloud(s, 1030, 96, 0.75, flip=True)
    cloud(s, 1480, 210, 0.5)
    cloud(s, 2020, 120, 0.85, flip=True)

    # Far and middle hills.
    s.path(ridge_path(rolling(-40, 2240, 520, 18, 180, 0.5, [0, -20, 10, -30, 5, 15])),
           fill=s.linear([(0, "#b6e6a0"), (1, "#8fd07e")], 0, 480, 0, 640), stroke="#3a6a5a", sw=4,
           stroke_opacity=0.5)
    s.path(ridge_path([(-40, 610), (260, 570), (620, 586), (980, 560), (1360, 578), (1760, 556),
                       (2240, 590)]), fill=s.linear([(0, "#a2de6e"), (1, "#6cc24a")], 0, 560, 0, 1000),
           stroke=OUT, sw=5, stroke_opacity=0.55)
    # Patchwork fields behind the barn yard.
    _field(s, [(800, 600), (1260, 588), (1330, 690), (740, 708)], "#f3d35a", "#c89a28", 9)
    _field(s, [(1260, 588), (1720, 584), (1850, 680), (1330, 690)], "#c98a4b", "#8a5428", 10)
    _field(s, [(740, 708), (1330, 690), (1410, 806), (660, 830)], "#9be06b", "#5aa83e", 10)
    _field(s, [(1330, 690), (1850, 680), (1990, 790), (1410, 806)], "#e8c04a", "#b88a22", 11)
    _field(s, [(-40, 604), (230, 598), (200, 700), (-40, 712)], "#e8c04a", "#b88a22", 5)
    _field(s, [(1850, 680), (2240, 676), (2240, 780), (1990, 790)], "#9be06b", "#5aa83e", 5)
    _tree(s, 120, 690, 150)
    # The farmstead sits a little right of the picture's edge so 4:3 screens still show the silo.
    s.open(transform="translate(90,0)")
    # Lane from the barn doors down to the gate.
    s.path("M470,700 C470,760 640,800 760,860 C820,890 900,920 940,1010 L1180,1010 C1100,930 960,880 880,840 "
           "C760,790 600,750 570,700Z", fill=s.vertical([(0, "#f0d2a0"), (1, "#d6a86a")]), stroke=OUT, sw=4,
           stroke_opacity=0.5)

    _silo(s)
    _barn(s)
    s.close()
    _tree(s, 2000, 700, 170)
    _round_bale(s, 1640, 770, 58)
    _round_bale(s, 1770, 790, 50)
    _square_bales(s, 1840, 760)

    _hen(s, 300, 800)
    _hen(s, 390, 790, flip=True)
    grass_tufts(s, rng, 0, 2200, 720, 880, 40, "#3e9a3a", 0.55)
    s.card_band()
    _fence(s)
    for i, (x, y) in enumerate(((110, 860), (330, 850), (1885, 852), (2110, 862), (1280, 975), (860, 980))):
        flower(s, x, y, 10, [palette.ticketPink, "#ffffff", palette.starYellow][i % 3], palette.keyOrange if i % 3 == 2 else palette.starYellow)
