"""Room 4, Pirateland: a pirate ship at sea beside a palm island, under a sunny sky."""

from props import bird, cloud, palm, sky, sun, wave_line
from common import palette
from common.canvas import OUT, n, ridge_path

HORIZON = 520


def _sail(s, x, top, bottom, w, fill, stripe=None):
    mid = (top + bottom) / 2
    d = (f"M{n(x - w / 2)},{n(top)} Q{n(x)},{n(top + 14)} {n(x + w / 2)},{n(top)} "
         f"Q{n(x + w / 2 - 24)},{n(mid)} {n(x + w / 2)},{n(bottom)} "
         f"Q{n(x)},{n(bottom + 18)} {n(x - w / 2)},{n(bottom)} "
         f"Q{n(x - w / 2 - 40)},{n(mid)} {n(x - w / 2)},{n(top)}Z")
    s.path(d, fill=OUT, fill_opacity=0.2, transform="translate(10,8)")
    s.path(d, fill=fill, stroke=OUT, sw=6)
    if stripe:
        s.line(f"M{n(x - w * 0.18)},{n(top + 10)} Q{n(x - w * 0.26)},{n(mid)} {n(x - w * 0.18)},{n(bottom + 6)} "
               f"M{n(x + w * 0.18)},{n(top + 10)} Q{n(x + w * 0.14)},{n(mid)} {n(x + w * 0.18)},{n(bottom + 8)}",
               stripe, 14, 0.85, cap="butt")
    s.line(f"M{n(x - w / 2 - 10)},{n(mid - (bottom - top) * 0.2)} Q{n(x - w / 2 - 18)},{n(mid)} "
           f"{n(x - w / 2 - 10)},{n(mid + (bottom - top) * 0.2)}", "#ffffff", 5, 0.6)
    s.line(f"M{n(x - w / 2 - 8)},{n(top - 2)} L{n(x + w / 2 + 8)},{n(top - 2)}", "#6a3a1e", 9)


def _skull_flag(s, x, y):
    s.line(f"M{x},{y} L{x},{y + 90}", OUT, 5)
    flag = f"M{x + 2},{y} Q{x + 50},{y + 12} {x + 96},{y - 4} L{x + 92},{y + 60} Q{x + 50},{y + 72} {x + 2},{y + 60}Z"
    s.path(flag, fill="#2a2040", stroke=OUT, sw=4)
    cx, cy = x + 48, y + 28
    s.line(f"M{cx - 22},{cy - 2} L{cx + 22},{cy + 26} M{cx + 22},{cy - 2} L{cx - 22},{cy + 26}", "#ffffff", 7)
    s.el("circle", cx=cx, cy=cy, r=15, fill="#ffffff")
    s.el("rect", x=cx - 8, y=cy + 8, width=16, height=10, rx=3, fill="#ffffff")
    s.open(fill="#2a2040")
    s.el("circle", cx=cx - 6, cy=cy, r=4.5)
    s.el("circle", cx=cx + 6, cy=cy, r=4.5)
    s.close()


def _ship(s):
    # Masts and rigging behind the sails.
    s.line("M1060,560 L1290,250 M1290,250 L1460,170 M1460,170 L1650,280 M1650,280 L1780,540 "
           "M1060,560 L1240,600", "#4a3040", 3, 0.7)
    for x, top in ((1290, 230), (1460, 150), (1650, 270)):
        s.path(f"M{x - 9},612 L{x - 6},{top} L{x + 6},{top} L{x + 9},612Z", fill="#8a5a32", stroke=OUT, sw=4)
    sail = s.linear([(0, "#ffffff"), (1, "#f2e2c0")], 0, 160, 0, 580)
    _sail(s, 1290, 262, 370, 150, sail)
    _sail(s, 1290, 390, 540, 190, sail, palette.dangerRed)
    _sail(s, 1460, 196, 320, 180, sail)
    _sail(s, 1460, 342, 540, 230, sail, palette.dangerRed)
    _sail(s, 1650, 300, 400, 140, sail)
    _sail(s, 1650, 420, 530, 160, sail, palette.dangerRed)
    # Crow's nest and the flag.
    s.solid("rect", "#a86a3a", sw=5, x=1432, y=168, width=56, height=26, rx=5)
    _skull_flag(s, 1460, 60)
    # Hull with the raised stern, a gold band and gun ports.
    hull = ("M1120,572 L1240,604 L1620,604 L1632,546 L1800,534 L1790,598 Q1768,690 1680,714 L1310,714 "
            "Q1200,700 1120,572Z")
    s.path(hull, fill=OUT, fill_opacity=0.25, transform="translate(12,10)")
    s.path(hull, fill=s.linear([(0, "#b8784a"), (0.6, "#8a4e2a"), (1, "#5e3018")], 0, 540, 0, 714), stroke=OUT, sw=7)
    s.line("M1150,616 Q1260,648 1400,648 L1780,640", palette.gold, 12)
    s.line("M1150,616 Q1260,648 1400,648 L1780,640", OUT, 3, 0.5)
    s.line("M1230,680 L1740,676 M1640,560 L1790,552", "#5a2a14", 4, 0.6)
    s.open(fill="#2a1a20", stroke=OUT, stroke_width=3)
    for x in range(1330, 1640, 70):
        s.el("circle", cx=x, cy=672, r=13)
    s.close()
    s.open(fill="#ffe88a", stroke=OUT, stroke_width=3)
    for x in (1676, 1718, 1758):
        s.el("rect", x=x - 12, y=564, width=24, height=24, rx=4)
    s.close()
    # Railing posts along the deck.
    s.line("M1240,604 L1240,586 M1300,604 L1300,586 M1360,604 L1360,586 M1420,604 L1420,586 M1480,604 L1480,586 "
           "M1540,604 L1540,586 M1600,604 L1600,586 M1230,586 L1626,586", "#6a3a1e", 5)
    s.line("M1060,560 L1160,584", "#8a5a32", 10)
    s.line("M1150,598 Q1210,640 1280,660", "#ffffff", 5, 0.35)


def _island(s):
    # Drawn 150 px to the right (see draw) so both palms show on 4:3 screens.
    sand = ("M-200,760 L-200,640 C-60,600 200,600 330,610 C470,620 560,650 640,690 C680,712 700,740 680,760Z")
    s.path(sand, fill=OUT, fill_opacity=0.2, transform="translate(12,10)")
    s.path(sand, fill=s.linear([(0, "#fff0b0"), (1, "#f2c46a")], 0, 600, 0, 760), stroke=OUT, sw=7)
    s.line("M-20,742 Q300,720 660,750", "#ffffff", 8, 0.7)
    leaves = s.linear([(0, "#8ae86a"), (1, "#2e9a4a")], 0, 180, 0, 420)
    palm(s, 260, 630, 390, -90, leaves)
    palm(s, 400, 646, 250, 70, leaves)
    # Treasure chest in the sand.
    s.solid("rect", s.vertical([(0, "#c07a40"), (1, "#7a4420")]), sw=6, shadow=(8, 8, 0.25),
            x=470, y=622, width=110, height=62, rx=8)
    s.path("M470,630 Q470,580 525,580 Q580,580 580,630Z", fill=s.vertical([(0, "#d8904a"), (1, "#9a5a2a")]),
           stroke=OUT, sw=6)
    s.path("M482,602 Q525,560 568,602", fill="none", stroke=palette.starYellow, sw=7, stroke_opacity=0.9)
    s.line("M470,630 L580,630 M500,582 L500,684 M550,582 L550,684", palette.gold, 7)
    s.solid("rect", palette.gold, sw=3, x=515, y=624, width=20, height=20, rx=3)
    s.open(fill=palette.starYellow, stroke=OUT, stroke_width=3)
    for cx, cy in ((600, 680), (618, 690), (452, 688)):
        s.el("ellipse", cx=cx, cy=cy, rx=13, ry=6)
    s.close()


def draw(s, rng):
    sky(s, [(0, "#38aaff"), (0.3, "#8fd8ff"), (0.52, "#e2f8ff"), (1, "#e2f8ff")])
    sun(s, 700, 120, 60)
    cloud(s, 1080, 100, 0.75)
    cloud(s, 1950, 150, 0.9, flip=True)
    cloud(s, 150, 260, 0.55, flip=True)
    for x, y, k in ((700, 220, 18), (760, 250, 14), (1850, 330, 16), (1000, 300, 12)):
        bird(s, x, y, k)

    # Sea with glints, a far island on the horizon and waves rolling in.
    s.el("rect", x=0, y=HORIZON, width=2200, height=1000 - HORIZON,
         fill=s.linear([(0, "#5ad0f2"), (0.3, "#2aa8e0"), (1, "#1562b8")], 0, HORIZON, 0, 1000))
    s.path(ridge_path([(1780, HORIZON + 2), (1860, 490), (1940, 470), (2020, 488), (2120, HORIZON + 2)], HORIZON + 2),
           fill="#7ab8c8", stroke="#3a6a8a", sw=3, stroke_opacity=0.6)
    s.line(f"M0,{HORIZON} L2200,{HORIZON}", "#ffffff", 4, 0.7)
    for y, amp, ln, op in ((560, 5, 90, 0.45), (610, 7, 120, 0.4), (690, 8, 150, 0.35), (780, 10, 180, 0.35)):
        for x0 in range(-60 + (y % 3) * 40, 2200, ln * 4):
            s.line(wave_line(x0, x0 + ln * 1.5, y, amp, ln / 2), "#ffffff", 4, op)
    s.open(transform="translate(150,0)")
    _island(s)
    s.close()
    _ship(s)
    s.path("M1080,716 Q1200,740 1320,722 Q1500,744 1700,720 Q1800,730 1860,716", stroke="#ffffff", sw=8,
           stroke_linecap="round", stroke_opacity=0.8)
    s.card_band(color="#0e2a5a", alpha=0.32)

    # Foam-capped waves across the front.
    front = s.linear([(0, "#4ac4ee"), (1, "#1a6ac0")], 0, 880, 0, 1000)
    for y, phase, fill in ((905, 0, front), (950, 70, "#1e78c8")):
        d = [f"M-40,1010 L-40,{y}"]
        x = -40 - phase
        while x < 2240:
            d.append(f"Q{x + 35},{y - 34} {x + 70},{y - 8} Q{x + 82},{y + 4} {x + 100},{y - 6} "
                     f"Q{x + 130},{y + 12} {x + 160},{y}")
            x += 160
        d.append(f"L2240,{y} L2240,1010Z")
        s.path("".join(d), fill=fill, stroke=OUT, sw=5)
        s.line(wave_line(-40 - phase, 2240, y + 18, 4, 80), "#ffffff", 4, 0.4)
    # A floating barrel.
    s.open(transform="rotate(-14 1930 880)")
    s.solid("rect", s.vertical([(0, "#c88a50"), (1, "#8a5228")]), sw=5, shadow=(6, 6, 0.25), x=1880, y=840,
            width=100, height=70, rx=22)
    s.line("M1900,842 L1900,908 M1960,842 L1960,908", "#5a3a2a", 6)
    s.close()
