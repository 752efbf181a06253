"""gameplay/: the round screen's card, marks, board, panels, banners and buttons."""

import math

import drawings as dr
import widgets as wg
from common import palette
from common.shapes import (
    OUT,
    Poly,
    Svg,
    burst_points,
    circle,
    circle_outline,
    compose,
    dashes_d,
    ellipse,
    gloss,
    group,
    num,
    path,
    place,
    poly,
    rrect,
    shadow_circle,
    shadow_rrect,
    star_d,
)

BALL = {"B": palette.ballB, "I": palette.ballI, "N": palette.ballN, "G": palette.ballG, "O": palette.ballO}
LETTERS = "BINGO"
DAUB = palette.daub


def _disc(svg, cx, cy, r, color, sw):
    return [
        circle(cx + sw * 0.4, cy + sw * 0.6, r + sw / 2, fill=OUT, fill_opacity=0.35),
        circle(cx, cy, r, fill=svg.ball(color, 0.34, 0.28, 0.9), stroke=OUT, stroke_width=sw),
        gloss(cx, cy, r - sw * 0.9, 184, 262, 3.2, opacity=0.7),
    ]


def card():
    # Short enough that two rows of cards at the closest spacing never overlap: a header
    # band just taller than the letter discs, the 5 x 5 grid, a strip for the button.
    svg = Svg(240, 310)
    x, y, w, h, r, sw = 6, 5, 228, 295, 18, 7
    cream = svg.radial("cream", [(0, "#fffdf6"), (0.55, palette.cardCream), (1, "#f4e2bd")], 0.3, 0.22, 0.95)
    head = svg.linear("head", [(0, "#a77bff"), (0.5, palette.violet), (1, "#5530b8")])
    svg.add(shadow_rrect(x, y, w, h, r, sw, 1, 5))
    svg.add(rrect(x, y, w, h, r, fill=cream))
    hb = 44
    svg.add(path("M%d,%d H%d A%d,%d 0 0 1 %d,%d V%d H%d V%d A%d,%d 0 0 1 %d,%d Z"
                 % (x + r, y, x + w - r, r, r, x + w, y + r, hb, x, y + r, r, r, x + r, y), fill=head))
    svg.add(rrect(x + 10, y + 4, w - 20, 8, 4, fill="#ffffff", fill_opacity=0.28))
    svg.add(path("M%d,%d H%d" % (x, hb, x + w), stroke=OUT, stroke_width=3.5))
    for i, letter in enumerate(LETTERS):
        svg.add(_disc(svg, 120 - 88 + 44 * i, 24, 17, BALL[letter], 3))
    # The 5 x 5 grid: a darker cream inset, cells 0.4 across on a 0.44 pitch.
    gx, gy = 120, 157
    svg.add(rrect(gx - 111, gy - 110, 222, 220, 10, fill="#f0dcb2"))
    for row in range(5):
        for col in range(5):
            cx, cy = gx - 88 + 44 * col, gy - 88 + 44 * row
            svg.add(rrect(cx - 20, cy - 20, 40, 40, 7, fill="#fffaf0", stroke="#dcc08e", stroke_width=1.6))
    # Bottom strip for the bingo button.
    svg.add(rrect(36, 273, 168, 20, 10, fill="#e9d3a6", fill_opacity=0.8))
    svg.add(rrect(x, y, w, h, r, fill="none", stroke=OUT, stroke_width=sw))
    return svg


def cell():
    svg = Svg(42, 42)
    svg.add(rrect(1, 1, 40, 40, 7, fill="#ffffff", fill_opacity=0.12))
    return svg


def daub():
    svg = Svg(40, 40, 100, 100)
    svg.add(shadow_circle(48, 48, 40, 6, 4))
    svg.add(circle(47, 47, 40, fill=svg.ball(DAUB, 0.34, 0.28, 0.85), stroke=OUT, stroke_width=6))
    svg.add(circle(47, 47, 31, fill="none", stroke="#ffffff", stroke_opacity=0.35, stroke_width=3))
    svg.add(gloss(47, 47, 35, 182, 262, 3.0, opacity=0.7))
    return svg


def daub_wrong():
    # Hollow, with a strike: tells a daub on a number not yet called from a right one by
    # shape as well as colour, and leaves the number readable.
    svg = Svg(40, 40, 100, 100)
    svg.add(circle(47, 47, 38, fill="none", stroke=OUT, stroke_width=14))
    svg.add(circle(47, 47, 38, fill="none", stroke=palette.wrongDaub, stroke_width=8))
    svg.add(path("M22,72 L72,22", stroke=OUT, stroke_width=13, stroke_linecap="round"))
    svg.add(path("M22,72 L72,22", stroke=palette.wrongDaub, stroke_width=7, stroke_linecap="round"))
    return svg


def daub_safe():
    # The colour-blind option's right daub: blue and ticked, never confused with the
    # orange hollow ring of a wrong one.
    svg = Svg(40, 40, 100, 100)
    svg.add(shadow_circle(48, 48, 40, 6, 4))
    svg.add(circle(47, 47, 40, fill=svg.ball(palette.safeDaub, 0.34, 0.28, 0.85), stroke=OUT, stroke_width=6))
    # A tick in the corner, clear of the number.
    tick = "M64,20 L72,28 L88,10"
    svg.add(path(tick, stroke=OUT, stroke_width=12, stroke_linecap="round", stroke_linejoin="round", fill="none"))
    svg.add(path(tick, stroke="#ffffff", stroke_width=6, stroke_linecap="round", stroke_linejoin="round", fill="none"))
    return svg


def daub_wrong_safe():
    svg = Svg(40, 40, 100, 100)
    svg.add(circle(47, 47, 38, fill="none", stroke=OUT, stroke_width=14))
    svg.add(circle(47, 47, 38, fill="none", stroke=palette.safeWrongDaub, stroke_width=8, stroke_dasharray="14 7"))
    svg.add(path("M22,72 L72,22", stroke=OUT, stroke_width=13, stroke_linecap="round"))
    svg.add(path("M22,72 L72,22", stroke=palette.safeWrongDaub, stroke_width=7, stroke_linecap="round"))
    return svg


def daub_win():
    # The winning line's daubs: gold, with a star ring, so the line reads at a glance.
    svg = Svg(40, 40, 100, 100)
    svg.add(shadow_circle(48, 48, 42, 6, 4))
    svg.add(circle(47, 47, 42, fill=svg.ball(palette.winLine, 0.34, 0.28, 0.85), stroke=OUT, stroke_width=6))
    svg.add(path(star_d(47, 48, 40, 30, n=10, k=0.2), fill="none", stroke="#ffffff", stroke_opacity=0.6, stroke_width=3))
    svg.add(gloss(47, 47, 35, 182, 262, 3.0, opacity=0.7))
    return svg


def notice_bar():
    # Backing for a short message across a card.
    svg = Svg(210, 64)
    svg.add(rrect(4, 5, 204, 58, 14, fill=OUT, fill_opacity=0.35))
    svg.add(rrect(2, 2, 204, 58, 14, fill=palette.night, fill_opacity=0.92, stroke=OUT, stroke_width=3))
    return svg


def ticket_wild():
    svg = Svg(40, 40, 100, 100)
    svg.add(shadow_circle(48, 48, 40, 6, 4))
    svg.add(circle(47, 47, 40, fill=svg.ball(palette.purple, 0.34, 0.28, 0.85), stroke=OUT, stroke_width=6))
    svg.add(place(dr.star(svg, sw=7, shadow=False, face=True), 47, 48, 74))
    svg.add(gloss(47, 47, 35, 186, 250, 3.0, opacity=0.6))
    return svg


def instant_badge(svg, sw=dr.SW, shadow=True):
    out = []
    if shadow:
        out.append(shadow_circle(48, 48, 40, sw, 4))
    out.append(circle(47, 47, 40, fill=svg.ball(dr.RED, 0.34, 0.28, 0.85), stroke=OUT, stroke_width=sw))
    out.append(place(dr.bolt(svg, sw=8, shadow=False, color=dr.YELLOW), 48, 48, 62))
    out.append(gloss(47, 47, 35, 186, 250, 3.0, opacity=0.55))
    return out


PRIZES = {
    "Coin": dr.coin,
    "Ticket": dr.ticket,
    "Crate": dr.crate,
    "Instant": instant_badge,
}


def prize_small(draw):
    svg = Svg(22, 22, 100, 100)
    # Drawn tiny, so a bolder outline keeps the shape readable.
    svg.add(place(draw(svg, sw=8), 50, 50, 92))
    return svg


def prize_big(draw):
    svg = Svg(70, 70, 100, 100)
    glow = svg.radial("pop", [(0, "#fff6b0", 0.9), (0.55, palette.starYellow, 0.45), (1, palette.starYellow, 0)], 0.5, 0.5, 0.5)
    svg.add(circle(50, 50, 50, fill=glow))
    for i in range(8):
        svg.add(poly([(50, 50), (50 + 48 * _c(i * 45 - 6), 50 + 48 * _s(i * 45 - 6)), (50 + 48 * _c(i * 45 + 6), 50 + 48 * _s(i * 45 + 6))],
                     fill="#ffffff", fill_opacity=0.35))
    svg.add(place(draw(svg), 50, 50, 80))
    return svg


def _c(deg):
    return math.cos(math.radians(deg))


def _s(deg):
    return math.sin(math.radians(deg))


def hint_mark():
    svg = Svg(44, 44)
    glow = svg.radial("hglow", [(0, palette.starYellow, 0), (0.55, palette.starYellow, 0), (0.75, "#fff2a0", 0.75), (1, palette.starYellow, 0)], 0.5, 0.5, 0.5)
    svg.add(circle(22, 22, 21.4, fill=glow))
    svg.add(circle(22, 22, 16.5, fill="none", stroke=OUT, stroke_width=6.5))
    svg.add(circle(22, 22, 16.5, fill="none", stroke=palette.starYellow, stroke_width=3.6))
    svg.add(path("M9.5,19 A13,13 0 0 1 19,9.3", stroke="#ffffff", stroke_width=1.8, stroke_linecap="round", fill="none"))
    return svg


def bingo_button(off=False):
    svg = Svg(170, 42)
    color = "#a39cb8" if off else dr.GOLD
    if off:
        svg.add(wg.pill_button(svg, 170, 42, color, sw=3.6))
    else:
        g = svg.linear("goldpill", [(0, "#fff4b8"), (0.4, "#ffd84f"), (0.7, palette.gold), (1, "#e0860e")])
        out = wg.pill_button(svg, 170, 42, color, sw=3.6)
        out[1] = out[1].replace(out[1][out[1].index("url("):out[1].index(")") + 1], g)
        svg.add(out)
    return svg


def bingo_sticker():
    svg = Svg(220, 120)
    green = svg.radial("gburst", [(0, "#b9f7c9"), (0.35, palette.successGreen), (1, "#1c8a44")], 0.34, 0.26, 0.75)
    pts = burst_points(109, 57, 94, 48, 20, 0.14)
    p = Poly(pts, k=0.12, fill=green)
    svg.add(compose([p], 6, shadow=(3, 5)))
    inner = svg.linear("gband", [(0, "#7fe89f"), (1, "#2fb25e")])
    svg.add(ellipse(109, 57, 74, 33, fill=inner, stroke="#ffffff", stroke_width=4))
    svg.add(ellipse(109, 57, 68, 27, fill="none", stroke=OUT, stroke_opacity=0.25, stroke_width=2))
    svg.add(path("M44,44 Q64,24 102,22", stroke="#ffffff", stroke_opacity=0.75, stroke_width=5, stroke_linecap="round", fill="none"))
    for sx, sy, s in ((30, 30, 10), (188, 86, 10), (190, 28, 7)):
        svg.add(path(star_d(sx, sy, s, s * 0.45), fill="#fff2a6", stroke=OUT, stroke_width=2, stroke_linejoin="round"))
    return svg


def bad_bingo():
    svg = Svg(130, 130)
    red = svg.radial("stamp", [(0, "#ffa6a6"), (0.4, palette.dangerRed), (1, "#b3121e")], 0.34, 0.28, 0.85)
    inner = []
    inner.append(circle(3, 4, 52, fill="none", stroke=OUT, stroke_opacity=0.35, stroke_width=16))
    inner.append(circle(0, 0, 52, fill="none", stroke=OUT, stroke_width=16))
    inner.append(circle(0, 0, 52, fill="none", stroke=palette.dangerRed, stroke_width=9))
    inner.append(circle(0, 0, 40, fill=palette.dangerRed, fill_opacity=0.16))
    inner.append(path(dashes_d(circle_outline(0, 0, 40), 7, 5), stroke=palette.dangerRed, stroke_width=2.5, stroke_linecap="round", fill="none"))
    bars = [Poly([(-30, -40), (-40, -30), (30, 40), (40, 30)], k=0.25, fill=red),
            Poly([(30, -40), (40, -30), (-30, 40), (-40, 30)], k=0.25, fill=red)]
    inner += compose(bars, 7, shadow=(3, 4))
    inner.append(path("M-31,-31 L-6,-6", stroke="#ffffff", stroke_opacity=0.6, stroke_width=4, stroke_linecap="round"))
    inner.append(path("M-44,-18 A48,48 0 0 1 -18,-44", stroke="#ffffff", stroke_opacity=0.6, stroke_width=3.5, stroke_linecap="round", fill="none"))
    svg.add(group(inner, "translate(63,63) rotate(-12)"))
    return svg


def big_ticket():
    # Panel centre (85, 270).
    svg = Svg(170, 540)
    svg.add(wg.dark_panel(svg, 4, 4, 162, 532, 20, 5, opacity=0.8))
    svg.add(rrect(9, 9, 152, 32, 16, fill="#ffffff", fill_opacity=0.08))
    for c, letter in enumerate(LETTERS):
        svg.add(_disc(svg, 85 - 63 + 31.5 * c, 25, 12.5, BALL[letter], 2.2))
    svg.add(path("M14,45 H156", stroke="#b9a6ff", stroke_opacity=0.45, stroke_width=1.5))
    for c in range(5):
        # Faint column stripes in the letters' colours help find a number.
        cx = 85 - 63 + 31.5 * c
        svg.add(rrect(cx - 14.5, 50, 29, 471, 14.5, fill=BALL[LETTERS[c]], fill_opacity=0.07))
    # All 75 slots as one path keeps the file small.
    d = []
    for c in range(5):
        for k in range(15):
            d.append("M%s,%s a12,12 0 1 0 24,0 a12,12 0 1 0 -24,0Z" % (num(85 - 63 + 31.5 * c - 12), num(65 + 31.5 * k)))
    svg.add(path("".join(d), fill=palette.ink, fill_opacity=0.4, stroke="#b9a6ff", stroke_opacity=0.22, stroke_width=1.2))
    return svg


def small_ticket_tile():
    svg = Svg(29, 29)
    face = svg.radial("tileface", [(0, "#ffffff"), (0.6, "#fffbef"), (1, "#f3e2bd")], 0.38, 0.32, 0.7)
    svg.add(circle(14.6, 14.8, 13, fill=OUT, fill_opacity=0.35))
    svg.add(circle(14, 14, 12.9, fill=OUT))
    svg.add(circle(14, 14, 11.6, fill=svg.ball(dr.GOLD, 0.34, 0.28, 0.9)))
    svg.add(circle(14, 14, 9.2, fill=face))
    svg.add(path("M6.3,12 A8.4,8.4 0 0 1 12,6.3", stroke="#ffffff", stroke_width=1.4, stroke_linecap="round", fill="none", stroke_opacity=0.9))
    return svg


def shelf():
    svg = Svg(1200, 140)
    x, y, w, h, sw = 7, 8, 1180, 116, 7
    body = svg.linear("rail", [(0, "#6a4fc8"), (0.5, "#3e2c8a"), (1, palette.night)])
    lip = svg.linear("lip", [(0, "#9d7ff5"), (0.5, "#6a4fc8"), (1, "#3e2c8a")])
    svg.add(shadow_rrect(x, y, w, h, 40, sw, 3, 5))
    svg.add(rrect(x, y, w, h, 40, fill=body, stroke=OUT, stroke_width=sw))
    svg.add(rrect(x + 24, y + 10, w - 48, 6, 3, fill="#ffffff", fill_opacity=0.22))
    # The groove the balls roll in, and the front lip in front of it.
    svg.add(rrect(x + 16, y + 14, w - 32, 84, 42, fill="#140d33", fill_opacity=0.6))
    svg.add(rrect(x + 16, y + 14, w - 32, 84, 42, fill="none", stroke="#000000", stroke_opacity=0.25, stroke_width=3))
    svg.add(rrect(x + 8, y + 88, w - 16, 22, 11, fill=lip, stroke=OUT, stroke_width=4))
    svg.add(rrect(x + 30, y + 91, w - 60, 6, 3, fill="#ffffff", fill_opacity=0.5))
    for sx in (x + 24, x + w - 24):
        svg.add(circle(sx, y + 99, 6, fill=svg.ball(dr.GOLD), stroke=OUT, stroke_width=2.5))
    return svg


def info_panel():
    svg = Svg(300, 220)
    svg.add(wg.dark_panel(svg, 5, 5, 288, 208, 24, 6))
    svg.add(wg.inset(20, 20, 258, 98, 16))
    svg.add(wg.inset(20, 128, 258, 34, 12, opacity=0.3))
    svg.add(wg.inset(20, 168, 258, 34, 12, opacity=0.3))
    svg.add(rrect(28, 10, 130, 5, 2.5, fill="#ffffff", fill_opacity=0.3))
    return svg


def winners_panel():
    svg = Svg(330, 420)
    svg.add(wg.dark_panel(svg, 5, 5, 318, 408, 26, 6))
    head = svg.linear("whead", [(0, "#ff8cc2"), (0.5, palette.ticketPink), (1, "#c92f78")])
    svg.add(shadow_rrect(18, 14, 292, 62, 22, 4, 2, 3))
    svg.add(rrect(18, 14, 292, 62, 22, fill=head, stroke=OUT, stroke_width=4))
    svg.add(rrect(30, 20, 268, 18, 9, fill="#ffffff", fill_opacity=0.3))
    for sx in (38, 290):
        svg.add(path(star_d(sx, 45, 11, 5), fill="#fff2a6", stroke=OUT, stroke_width=2.2, stroke_linejoin="round"))
    svg.add(wg.inset(16, 88, 296, 314, 18, opacity=0.3))
    return svg


def win_player():
    svg = Svg(310, 100)
    g = svg.linear("wrow", [(0, "#fffdf6"), (0.6, palette.cardCream), (1, "#ecd6a8")])
    svg.add(shadow_rrect(5, 6, 296, 84, 42, 5, 2, 4))
    svg.add(rrect(5, 6, 296, 84, 42, fill=g, stroke=OUT, stroke_width=5))
    svg.add(rrect(22, 12, 262, 14, 7, fill="#ffffff", fill_opacity=0.6))
    return svg


def crown(base, gem):
    svg = Svg(50, 45, 100, 90)
    svg.add(group(dr.crown(svg, base, gem=gem), "translate(50,46) scale(0.86) translate(-50,-47)"))
    return svg


ANNOUNCE = {
    "readyAnnounce": ("#2f9dff", palette.energyCyan),
    "goAnnounce": (palette.ballG, "#8ff56e"),
    "roundOverAnnounce": ("#e0307a", "#ff6fae"),
}


def announce(color, accent):
    svg = Svg(700, 220)
    svg.add(wg.ribbon(svg, 700, 220, color, accent, sw=8, band=(66, 38, 634, 182), tail=60, drop=24))
    return svg


def _button(size, color, glyph, gs=0.55, dy=0.0, lit=False):
    svg = Svg(size, size, 100, 100)
    out = wg.round_button(svg, 100, color, glyph(svg) if callable(glyph) else glyph, gs, glyph_dy=dy)
    if lit:
        # Lit: a bright rim and sparkles, inside the same bounds as the unlit button.
        out.insert(2, circle(47.75, 47.75, 38.5, fill="none", stroke="#eaffb0", stroke_width=4, stroke_opacity=0.9))
        for sx, sy, s in ((80, 16, 7), (14, 78, 5), (86, 70, 4.5)):
            out.append(path(star_d(sx, sy, s, s * 0.4, n=4, rot=-90, k=0.1), fill="#ffffff"))
    svg.add(out)
    return svg


def sprites():
    out = {
        "gameplay/card": card(),
        "gameplay/cell": cell(),
        "gameplay/daub": daub(),
        "gameplay/daubWrong": daub_wrong(),
        "gameplay/daubWin": daub_win(),
        "gameplay/daubSafe": daub_safe(),
        "gameplay/daubWrongSafe": daub_wrong_safe(),
        "gameplay/noticeBar": notice_bar(),
        "gameplay/ticketWild": ticket_wild(),
        "gameplay/hintMark": hint_mark(),
        "gameplay/bingoButton": bingo_button(),
        "gameplay/bingoButtonOff": bingo_button(off=True),
        "gameplay/bingo": bingo_sticker(),
        "gameplay/badBingo": bad_bingo(),
        "gameplay/bigTicket": big_ticket(),
        "gameplay/smallTicketTile": small_ticket_tile(),
        "gameplay/shelf": shelf(),
        "gameplay/infoPanel": info_panel(),
        "gameplay/winnersPanel": winners_panel(),
        "gameplay/winPlayer": win_player(),
        "gameplay/crown_1": crown(dr.GOLD, palette.dangerRed),
        "gameplay/crown_2": crown("#c9cfe0", palette.ballB),
        "gameplay/crown_3": crown("#d98a4a", palette.successGreen),
    }
    for kind, draw in PRIZES.items():
        out["gameplay/ticket" + kind] = prize_small(draw)
        out["gameplay/ticket" + kind + "Start"] = prize_big(draw)
    for name, (color, accent) in ANNOUNCE.items():
        out["gameplay/" + name] = announce(color, accent)

    house = wg.outlined_glyph(lambda: dr.house())
    up = wg.outlined_glyph(lambda: dr.arrow(True))
    down = wg.outlined_glyph(lambda: dr.arrow(False))
    ring = wg.outlined_glyph(lambda: dr.lightning_ring(), sw=8)
    out["gameplay/homeButton"] = _button(90, palette.purple, house, 0.56, -0.01)
    out["gameplay/button_upSmall"] = _button(80, "#2f9dff", up, 0.52, -0.01)
    out["gameplay/button_downSmall"] = _button(80, "#2f9dff", down, 0.52, 0.0)
    out["gameplay/energyButton"] = _button(130, dr.CYAN, lambda svg: dr.bolt(svg, sw=8, shadow=False, color="#f4fbff"), 0.6)
    out["gameplay/autoBoostButton"] = _button(130, palette.purple, ring, 0.58)
    out["gameplay/boost_on"] = _button(130, dr.GREEN, ring, 0.58, lit=True)

    for name, (w, h, color) in {"hintsButton": (220, 90, dr.ORANGE), "checkNumbersButton": (300, 90, palette.ballB)}.items():
        svg = Svg(w, h)
        svg.add(wg.pill_button(svg, w, h, color, sw=7))
        out["gameplay/" + name] = svg

    bar = Svg(300, 50)
    bar.add(wg.bar_frame(bar, 300, 50))
    out["gameplay/energyBar"] = bar
    fill = Svg(135, 36)
    fill.add(wg.bar_fill(fill, 135, 36, dr.CYAN))
    out["gameplay/energyBarFill"] = fill

    cam = Svg(45, 35, 100, 78)
    cam.add(group(dr.camera(cam, sw=7), "translate(50,39) scale(0.88) translate(-50,-44)"))
    out["gameplay/camera"] = cam
    small = Svg(35, 35, 100, 100)
    small.add(place(dr.bolt(small, sw=8), 49, 47, 88))
    out["gameplay/energy_1Small"] = small
    return out
