"""Room 7, Canyon: red rock mesas under a big desert sun, with cacti on the sand."""

from props import bird, cloud, sky, sun
from common import palette
from common.canvas import OUT, n, ridge_path


def _mesa(s, profile, light, dark, band, sw=6, outline=OUT, shadow=True):
    """A flat-topped rock from its profile, a list of (y, left x, right x) from top to
    bottom, with layered bands across it."""
    left = [(l, y) for y, l, _ in profile]
    right = [(r, y) for y, _, r in reversed(profile)]
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in left + right) + "Z"
    if shadow:
        s.path(d, fill=OUT, fill_opacity=0.2, transform="translate(14,8)")
    top, bottom = profile[0][0], profile[-1][0]
    s.path(d, fill=s.linear([(0, light), (1, dark)], 0, top, 0, bottom), stroke=outline, sw=sw)
    lines = []
    for y, l, r in profile[1:-1]:
        lines.append(f"M{n(l + 8)},{n(y)} Q{n((l + r) / 2)},{n(y + 6)} {n(r - 8)},{n(y)}")
    s.line("".join(lines), band, 5, 0.55)
    # Sunlit rim along the top.
    y0, l0, r0 = profile[0]
    s.line(f"M{n(l0 + 10)},{n(y0 + 8)} L{n(r0 - 10)},{n(y0 + 8)}", "#ffffff", 5, 0.35)


def _cactus(s, x, base, h, arms, k=1.0):
    w = 46 * k
    d = [f"M{n(x)},{n(base)} L{n(x)},{n(base - h)}"]
    for side, at, reach, up in arms:
        y = base - h * at
        ex = x + side * reach * k
        d.append(f"M{n(x)},{n(y)} L{n(ex - side * 14 * k)},{n(y)} Q{n(ex)},{n(y)} {n(ex)},{n(y - 14 * k)} "
                 f"L{n(ex)},{n(y - up * k)}")
    path = "".join(d)
    s.open(transform="translate(10,6)")
    s.line(path, OUT, w + 12 * k, 0.2)
    s.close()
    s.line(path, OUT, w + 12 * k)
    s.line(path, "#4cb85a", w)
    s.line(path, "#2e8a44", w * 0.22, 0.7)
    s.open(transform=f"translate({n(-w * 0.22)},0)")
    s.line(path, "#8ae07a", w * 0.18, 0.8)
    s.close()
    s.el("circle", cx=n(x), cy=n(base - h - w * 0.3), r=n(12 * k), fill=palette.ticketPink, stroke=OUT, stroke_width=4)
    s.el("circle", cx=n(x), cy=n(base - h - w * 0.3), r=n(4 * k), fill=palette.starYellow)


def _prickly(s, x, base, k=1.0):
    pads = [(0, -40, 44, 36), (-46, -86, 34, 28), (40, -94, 32, 26), (-6, -128, 28, 22)]
    for dx, dy, rx, ry in pads:
        s.el("ellipse", cx=n(x + dx * k), cy=n(base + dy * k), rx=n(rx * k), ry=n(ry * k * 1.2),
             fill=s.ball("#a8f08a", "#4cb85a", "#2e8a44"), stroke=OUT, stroke_width=5)
    s.open(fill=palette.ticketPink, stroke=OUT, stroke_width=3)
    for dx, dy in ((-46, -122), (40, -128), (-6, -156)):
        s.el("circle", cx=n(x + dx * k), cy=n(base + dy * k), r=n(8 * k))
    s.close()


def _rock(s, x, base, w, h):
    d = (f"M{n(x - w / 2)},{n(base)} Q{n(x - w / 2)},{n(base - h * 0.8)} {n(x - w * 0.1)},{n(base - h)} "
         f"Q{n(x + w * 0.4)},{n(base - h * 1.05)} {n(x + w / 2)},{n(base)}Z")
    s.path(d, fill=OUT, fill_opacity=0.2, transform="translate(8,5)")
    s.path(d, fill=s.ball("#f0a880", "#c8643e", "#8a3a22"), stroke=OUT, sw=5)


def _tumbleweed(s, x, y, r):
    s.el("circle", cx=n(x), cy=n(y), r=n(r), fill="#d8b070", fill_opacity=0.35, stroke=OUT, stroke_width=4)
    s.line(f"M{n(x - r * 0.8)},{n(y)} Q{n(x)},{n(y - r * 1.1)} {n(x + r * 0.7)},{n(y + r * 0.3)} "
           f"Q{n(x)},{n(y + r * 0.9)} {n(x - r * 0.5)},{n(y - r * 0.5)} Q{n(x + r * 0.3)},{n(y - r)} "
           f"{n(x + r * 0.6)},{n(y - r * 0.4)} M{n(x - r * 0.3)},{n(y + r * 0.7)} Q{n(x + r * 0.2)},{n(y)} "
           f"{n(x - r * 0.7)},{n(y - r * 0.4)}", "#a0703a", 4)


def _arch(s):
    """A natural stone arch in the middle distance."""
    d = ("M1250,690 L1262,560 C1272,450 1528,450 1538,560 L1550,690Z "
         "M1330,690 L1334,590 C1346,520 1454,520 1466,590 L1470,690Z")
    s.path(d, fill=s.linear([(0, "#f6a070"), (1, "#d0704a")], 0, 470, 0, 690), stroke="#6a2e3a", sw=5,
           fill_rule="evenodd")
    s.line("M1272,530 Q1400,500 1528,530 M1258,610 L1334,612 M1466,612 L1542,610", "#a84a34", 4, 0.5)


def draw(s, rng):
    sky(s, [(0, "#3aa8ff"), (0.3, "#8ad4ff"), (0.5, "#ffe8b0"), (0.62, "#ffc070"), (1, "#ffc070")])
    sun(s, 1560, 150, 80, rays=16, light="#ffffff", mid="#fff08a", dark="#ffb030")
    cloud(s, 420, 110, 0.7, bottom="#ffe8d0")
    cloud(s, 2000, 90, 0.6, flip=True, bottom="#ffe8d0")
    for x, y, k in ((900, 180, 20), (960, 210, 15), (1880, 260, 17)):
        bird(s, x, y, k)

    # Far mesas in the haze, then the big red rocks.
    haze = dict(sw=4, outline="#8a4a5a", shadow=False)
    _mesa(s, [(430, 780, 980), (470, 770, 992), (520, 750, 1010), (600, 730, 1030)], "#f8b890", "#e89a78",
          "#c87a68", **haze)
    _mesa(s, [(460, 1180, 1500), (500, 1170, 1510), (540, 1150, 1530), (600, 1130, 1550)], "#f8b890", "#e89a78",
          "#c87a68", **haze)
    s.path(ridge_path([(-40, 600), (400, 590), (800, 606), (1200, 592), (1600, 604), (2240, 590)], 700),
           fill="#f2c080", stroke="#8a4a5a", sw=4, stroke_opacity=0.6)
    _arch(s)
    _mesa(s, [(300, 60, 420), (380, 50, 432), (392, 20, 452), (480, 10, 462), (492, -20, 500), (600, -30, 520),
              (720, -60, 570)], "#f0885a", "#b8482e", "#8a2e22")
    _mesa(s, [(250, 1780, 2110), (330, 1770, 2124), (342, 1740, 2150), (450, 1726, 2170), (462, 1700, 2200),
              (580, 1680, 2230), (720, 1640, 2260)], "#f0885a", "#b8482e", "#8a2e22")
    # A pair of hoodoo spires.
    for x, top, w in ((560, 400, 70), (660, 460, 56)):
        _mesa(s, [(top, x - w * 0.4, x + w * 0.4), (top + 40, x - w * 0.5, x + w * 0.5), (top + 50, x - w * 0.36,
                                                                                           x + w * 0.36),
                  (top + 140, x - w * 0.44, x + w * 0.44), (top + 150, x - w * 0.6, x + w * 0.6), (720, x - w, x + w)],
              "#f29060", "#c0543a", "#8a2e22")
        s.path(f"M{n(x - w * 0.55)},{n(top + 4)} Q{n(x)},{n(top - 36)} {n(x + w * 0.55)},{n(top + 4)}Z",
               fill="#c8643e", stroke=OUT, sw=5)
    # The desert floor with a dry trail through it.
    s.path(ridge_path([(-40, 700), (300, 680), (700, 700), (1100, 684), (1500, 702), (1900, 680), (2240, 700)]),
           fill=s.linear([(0, "#ffd08a"), (1, "#e89a56")], 0, 680, 0, 1000), stroke=OUT, sw=6)
    s.path("M1040,700 C1000,760 880,800 860,860 C840,920 900,970 920,1010 L1220,1010 C1180,960 1120,920 1130,860 "
           "C1140,800 1120,740 1100,700Z", fill="#ffe0a8", fill_opacity=0.8)
    s.line("M200,800 Q400,780 600,800 M1500,820 Q1700,800 1900,826 M300,900 Q500,880 700,904", "#c87a40", 5, 0.45)
    s.open(fill="#b86a3a", fill_opacity=0.5)
    for _ in range(40):
        x, y = rng.uniform(0, 2200), rng.uniform(720, 990)
        s.el("ellipse", cx=n(x), cy=n(y), rx=n(rng.uniform(4, 9)), ry=n(rng.uniform(2, 4)))
    s.close()
    _rock(s, 700, 760, 110, 60)
    _rock(s, 1480, 770, 140, 70)
    _cactus(s, 1300, 760, 120, [(1, 0.55, 44, 40)], 0.55)
    _cactus(s, 820, 740, 100, [(-1, 0.5, 40, 34)], 0.5)
    s.card_band(color="#3a1030", alpha=0.3)

    _cactus(s, 360, 960, 420, [(-1, 0.45, 90, 120), (1, 0.62, 80, 90)])
    _cactus(s, 1850, 970, 380, [(1, 0.4, 90, 110), (-1, 0.58, 76, 80)])
    _cactus(s, 120, 940, 260, [(1, 0.5, 70, 70)], 0.8)
    _prickly(s, 560, 985, 0.9)
    _prickly(s, 1660, 988, 0.8)
    _rock(s, 80, 990, 160, 80)
    _rock(s, 2140, 990, 150, 70)
    _tumbleweed(s, 1560, 950, 36)
