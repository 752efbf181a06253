"""The nine room pictures, each the room's own landmarks from its background (the modules
in tools/art/themes) set small inside the card. Every function draws onto a 560 x 360
picture between the card's sky and its frame."""

import canyon
import circus
import dino
import fairy
import farm
import japan
import pirate
import snow
import water
from card import X0, X1, Y0, Y1, band
from props import cloud, flower, grass_tufts, palm, sparkles, sun, wave_line
from common import palette
from common.canvas import OUT, n, star_path


def group(s, tx, ty, k):
    """Draws what follows moved and scaled (until s.close())."""
    s.open(transform=f"translate({n(tx)},{n(ty)}) scale({k})")


def inside(profile):
    """A mesa profile with its sides kept within the card."""
    return [(y, max(l, X0 - 2), min(r, X1 + 2)) for y, l, r in profile]


def waves(s, x0, x1, y, amp, length, opacity):
    """A row of wave crests that ends by x1 (wave_line may run one crest past its end)."""
    s.line(wave_line(x0, x1 - length, y, amp, length), "#ffffff", 3, opacity)


def draw_farm(s, rng):
    sun(s, 468, 68, 26, rays=12)
    cloud(s, 120, 66, 0.42)
    cloud(s, 330, 46, 0.3, flip=True)
    band(s, [(60, 196), (200, 184), (340, 198), (480, 186)],
         s.linear([(0, "#b6e6a0"), (1, "#8fd07e")], 0, 180, 0, 260), stroke="#3a6a5a", sw=3, stroke_opacity=0.5)
    band(s, [(40, 226), (180, 214), (330, 222), (470, 210)],
         s.linear([(0, "#a2de6e"), (1, "#6cc24a")], 0, 210, 0, 338), sw=4, stroke_opacity=0.55)
    # A yellow field on the hill behind the yard.
    s.path("M300,220 L470,211 L520,246 L330,254Z", fill="#f3d35a", stroke=OUT, sw=2, stroke_opacity=0.35)
    s.line("M340,219 L362,252 M380,217 L398,251 M420,215 L440,250 M460,212 L480,248", "#c89a28", 3, 0.55)
    farm._tree(s, 66, 262, 64)
    group(s, 34, -36, 0.42)
    farm._silo(s)
    farm._barn(s)
    s.close()
    farm._round_bale(s, 436, 262, 26)
    farm._round_bale(s, 490, 272, 22)
    grass_tufts(s, rng, X0 + 20, X1 - 20, 262, 300, 16, "#3e9a3a", 0.55, size=(8, 14))
    group(s, 300, 20, 0.7)
    farm._hen(s, 120, 360)
    s.close()
    for x, y, c in ((40, 300, palette.ticketPink), (520, 300, "#ffffff"), (60, 318, palette.starYellow)):
        flower(s, x, y, 7, c)



def draw_dino(s, rng):
    cloud(s, 96, 58, 0.36)
    cloud(s, 300, 40, 0.26, flip=True)
    dino._pterosaur(s, 190, 92, 0.34)
    dino._pterosaur(s, 250, 70, 0.24, flip=True)
    band(s, [(40, 200), (160, 172), (280, 196), (400, 178), (520, 192)],
         s.linear([(0, "#c08ab8"), (1, "#8a6a9a")], 0, 170, 0, 260), stroke="#4a3a6a", sw=3, stroke_opacity=0.5)
    group(s, -70, 24, 0.3)
    dino._volcano(s)
    s.close()
    band(s, [(40, 232), (170, 222), (300, 236), (430, 222), (520, 230)],
         s.linear([(0, "#9ae07a"), (1, "#4aa850")], 0, 220, 0, 338), sw=4, stroke_opacity=0.6)
    for x, y, r in ((60, 236, 22), (250, 240, 18), (470, 232, 22)):
        s.blob([(x - r, y, r * 0.8), (x, y - r * 0.4, r), (x + r, y, r * 0.8)],
               s.vertical([(0, "#6ac86a"), (1, "#2e8a4a")]), sw=4)
    group(s, 0, 0, 0.4)
    dino._cycad(s, 1200, 700, 260, flip=True)
    s.close()
    dino._sauropod(s, 196, 282, 0.34)
    dino._stego(s, 410, 294, 0.3)
    group(s, 0, 0, 0.36)
    dino._fern(s, 120, 900, (-125, -100, -78, -55), s.linear([(0, "#a6ec70"), (1, "#3a9a40")], 0, 500, 0, 900), 0.5)
    dino._nest(s, 1340, 840)
    s.close()


def draw_fairy(s, rng):
    for i, c in enumerate(("#ff8aa8", "#ffc07a", "#fff08a", "#a8f0a0", "#8ad8ff", "#b8a0ff")):
        r = 200 - i * 9
        s.line(f"M{280 - r},250 A{r},{r} 0 0 1 {280 + r},250", c, 10, 0.55, cap="butt")
    cloud(s, 90, 70, 0.36, top="#ffffff", bottom="#ffd8f0", stroke="#7a5aa8")
    cloud(s, 470, 60, 0.32, top="#ffffff", bottom="#e0d4ff", stroke="#7a5aa8", flip=True)
    band(s, [(40, 214), (150, 198), (280, 214), (410, 196), (520, 210)],
         s.linear([(0, "#d8f4e8"), (1, "#b0e6d0")], 0, 190, 0, 260), stroke="#6a8aa8", sw=3, stroke_opacity=0.5)
    group(s, -98, 44, 0.34)
    fairy._castle(s)
    s.close()
    band(s, [(40, 262), (170, 250), (300, 258), (430, 248), (520, 258)],
         s.linear([(0, "#a8e8b8"), (1, "#6cc68a")], 0, 246, 0, 338), sw=4)
    fairy._blossom_tree(s, 66, 262, 72, "#d8c0ff")
    fairy._blossom_tree(s, 494, 262, 74, "#ffb8e0")
    fairy._mushroom(s, 46, 322, 34, tilt=-6)
    fairy._mushroom(s, 516, 324, 30, cap="#b070ff", tilt=6)
    sparkles(s, rng, (40, 30, 520, 200), 12, ["#ffffff", "#fff08a", "#ffd0ec"], size=(5, 11),
             avoid=(180, 40, 380, 250))


def draw_pirate(s, rng):
    sun(s, 110, 64, 24, rays=12)
    cloud(s, 470, 54, 0.34, flip=True)
    horizon = 196
    sea = s.linear([(0, "#5ad0f2"), (0.35, "#2aa8e0"), (1, "#1562b8")], 0, horizon, 0, 338)
    band(s, [(40, horizon), (520, horizon)], sea, stroke="#ffffff", sw=2, stroke_opacity=0.7)
    for y, amp, ln, op in ((214, 3, 40, 0.45), (236, 4, 56, 0.4), (262, 5, 70, 0.35)):
        for x0 in range(30 + (y % 3) * 20, 520 - ln, ln * 3):
            waves(s, x0, min(x0 + ln * 1.5, 520), y, amp, ln / 2, op)
    # The island's sand runs off its picture to the left: it starts at the card's edge here.
    group(s, 72, 2, 0.3)
    pirate._island(s)
    s.close()
    group(s, -218, 18, 0.34)
    pirate._ship(s)
    s.close()
    front = s.linear([(0, "#4ac4ee"), (1, "#1a6ac0")], 0, 280, 0, 338)
    band(s, [(40, 292), (140, 284), (240, 294), (340, 284), (440, 294), (520, 286)], front, sw=4)
    waves(s, 30, 520, 304, 3, 40, 0.4)


def draw_water(s, rng):
    s.path("M40,10 " + " ".join(f"Q{40 + i * 48 + 24},{30 if i % 2 else 18} {40 + (i + 1) * 48},22"
                                for i in range(10)) + " L520,10Z", fill="#d8fbff", fill_opacity=0.7)
    ray = s.linear([(0, "#ffffff", 0.3), (1, "#ffffff", 0)], 0, 10, 0, 260)
    for x, w, lean in ((90, 30, 40), (220, 40, 60), (360, 28, 70), (450, 36, 50)):
        s.path(f"M{x},14 L{x + w},14 L{x + w + lean + 30},260 L{x + lean - 10},260Z", fill=ray)
    band(s, [(40, 236), (110, 206), (170, 222), (250, 200), (330, 228), (420, 204), (520, 226)],
         "#3a9ccc", stroke="#1a5a8a", sw=3, stroke_opacity=0.4, fill_opacity=0.7)
    water._jelly(s, 470, 84, 20, "#ff9ad8")
    water._jelly(s, 98, 110, 15, "#c8a8ff")
    water._fish(s, 250, 130, 26, palette.starYellow, palette.keyOrange)
    water._fish(s, 380, 96, 22, "#8af0ff", palette.ballB, flip=True)
    water._fish(s, 410, 190, 20, "#ffb0d8", palette.ticketPink, flip=True)
    water._fish(s, 150, 196, 22, palette.keyOrange, "#e05a10", stripes="#ffffff")
    band(s, [(40, 274), (130, 262), (240, 276), (350, 264), (450, 278), (520, 266)],
         s.linear([(0, "#ffe8b0"), (1, "#e0b06a")], 0, 260, 0, 338), sw=4)
    weed = s.linear([(0, "#a8f07a"), (1, "#3aa04a")], 0, 120, 0, 300)
    group(s, 0, 0, 0.45)
    water._weed(s, 100, 640, 330, 50, weed)
    water._weed(s, 1110, 640, 280, -40, weed)
    s.close()
    water._coral(s, rng, 96, 290, -95, 54, 14, "#ff6a8a", 2)
    water._coral(s, rng, 462, 290, -85, 58, 14, "#b070ff", 2)
    water._brain_coral(s, 300, 284, 30, "#ff9ac0", "#c0507a")
    water._bubbles(s, rng, 300, 40, 220, 5, (3, 7))


def draw_snow(s, rng):
    s.el("circle", cx=470, cy=60, r=50, fill=s.radial([(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)], 470, 60, 50))
    s.solid("circle", s.ball("#ffffff", "#fff2b0", "#ffd66a"), sw=3, cx=470, cy=60, r=22)
    cloud(s, 120, 60, 0.38, bottom="#e0f0ff")
    rock = s.linear([(0, "#a8c8f0"), (1, "#7a9ed6")], 0, 90, 0, 220)
    for (px, py), (lx, ly), (rx, ry) in (((130, 110), (20, 220), (260, 220)), ((330, 86), (200, 220), (470, 220))):
        s.path(f"M{lx},{ly} L{px},{py} L{rx},{ry}Z", fill=rock, stroke="#4a6aa8", sw=3, stroke_opacity=0.6)
        t = 0.36
        ax, ay = px + (lx - px) * t, py + (ly - py) * t
        bx, by = px + (rx - px) * t, py + (ry - py) * t
        s.path(f"M{px},{py} L{n(ax)},{n(ay)} L{n(ax + (bx - ax) * 0.33)},{n(ay + 6)} "
               f"L{n(ax + (bx - ax) * 0.66)},{n(ay - 2)} L{n(bx)},{n(by)}Z",
               fill=s.vertical([(0, "#ffffff"), (1, "#e4f2ff")]), stroke="#4a6aa8", sw=3, stroke_opacity=0.6)
    band(s, [(40, 220), (160, 206), (300, 218), (420, 204), (520, 214)],
         s.linear([(0, "#f4faff"), (1, "#cfe4f8")], 0, 200, 0, 260), stroke="#4a6aa8", sw=3, stroke_opacity=0.6)
    for x, h in ((60, 64), (96, 50), (500, 58)):
        snow._pine(s, x, 222, h, green=("#7ac8a8", "#3a8a7a"), sw=3, shadow=False)
    band(s, [(40, 262), (160, 248), (300, 260), (430, 246), (520, 258)],
         s.linear([(0, "#ffffff"), (1, "#d6e8fa")], 0, 246, 0, 338), sw=4)
    snow._igloo(s, 370, 270, 74)
    group(s, 140, 140, 0.5)
    snow._snowman(s, 100, 280)
    s.close()
    snow._pine(s, 40, 290, 110)
    snow._pine(s, 516, 292, 96)
    snow._penguin(s, 470, 284, 0.42)
    snow._penguin(s, 494, 292, 0.34, flip=True)
    for _ in range(10):
        snow._snowflake(s, rng.uniform(40, 520), rng.uniform(30, 190), rng.uniform(4, 8))


def draw_canyon(s, rng):
    sun(s, 420, 74, 30, rays=14, light="#ffffff", mid="#fff08a", dark="#ffb030")
    cloud(s, 120, 56, 0.34, bottom="#ffe8d0")
    canyon._mesa(s, [(160, 200, 300), (170, 196, 306), (182, 188, 316), (214, 180, 330)], "#f8b890", "#e89a78",
                 "#d07a5a", sw=3, outline="#8a4a4a", shadow=False)
    group(s, -210, 2, 0.3)
    canyon._arch(s)
    s.close()
    band(s, [(40, 214), (180, 208), (320, 216), (460, 206), (520, 212)],
         s.linear([(0, "#ffd890"), (1, "#f0b060")], 0, 200, 0, 338), stroke="#a0603a", sw=3, stroke_opacity=0.5)
    # The near mesas run off the card: their outer sides are cut to its edge.
    canyon._mesa(s, inside([(90, 36, 130), (110, 30, 142), (114, 24, 150), (150, 10, 160), (154, 4, 168),
                            (230, -10, 186)]), "#ff9a6a", "#d0583a", "#a84a34", sw=5, shadow=False)
    canyon._mesa(s, inside([(108, 440, 550), (124, 432, 560), (128, 426, 566), (236, 410, 580)]),
                 "#ff9a6a", "#d0583a", "#a84a34", sw=5, shadow=False)
    band(s, [(40, 250), (160, 240), (300, 252), (430, 242), (520, 250)],
         s.linear([(0, "#ffe0a0"), (1, "#e8a860")], 0, 240, 0, 338), sw=4)
    s.path("M250,250 C238,270 226,300 214,338 L330,338 C320,300 312,270 300,250Z",
           fill=s.vertical([(0, "#f8d8a0"), (1, "#e0b070")]), stroke=OUT, sw=3, stroke_opacity=0.4)
    canyon._rock(s, 380, 262, 50, 24)
    canyon._cactus(s, 130, 300, 150, [(-1, 0.45, 40, 50), (1, 0.62, 36, 40)], 0.5)
    canyon._cactus(s, 448, 300, 130, [(1, 0.4, 40, 48), (-1, 0.58, 34, 36)], 0.46)
    canyon._prickly(s, 196, 316, 0.4)
    canyon._tumbleweed(s, 330, 240, 12)


def draw_japan(s, rng):
    s.el("circle", cx=236, cy=70, r=56, fill=s.radial([(0, "#ffd0d0", 0.6), (1, "#ffd0d0", 0)], 236, 70, 56))
    s.solid("circle", s.ball("#ff9a8a", palette.dangerRed, "#d02a3a"), sw=3, cx=236, cy=70, r=26)
    group(s, -130, 16, 0.36)
    japan._mountain(s)
    s.close()
    japan._band_cloud(s, 60, 70, 110, 22)
    japan._band_cloud(s, 410, 150, 100, 20)
    band(s, [(40, 230), (160, 218), (290, 230), (420, 216), (520, 226)],
         s.linear([(0, "#a8e0a0"), (1, "#78c080")], 0, 216, 0, 280), stroke="#2a5a5a", sw=3, stroke_opacity=0.6)
    band(s, [(40, 262), (170, 252), (300, 262), (430, 250), (520, 258)],
         s.linear([(0, "#8ad080"), (1, "#4aa066")], 0, 250, 0, 338), sw=4)
    group(s, 14, 122, 0.42)
    japan._pagoda(s, 200, 400)
    s.close()
    # The pond under the bridge, kept inside the card.
    s.path("M236,338 C236,300 290,284 390,284 C470,284 520,292 532,300 L532,338Z",
           fill=s.linear([(0, "#8ae0ff"), (1, "#3a9ae0")], 0, 284, 0, 338), stroke=OUT, sw=4)
    group(s, -212, -66, 0.4)
    japan._bridge(s)
    s.close()
    group(s, 250, 78, 0.32)
    japan._cherry_tree(s, 620, 620)
    s.close()
    japan._petals(s, rng, 10, (150, 60, 420, 250))


def draw_circus(s, rng):
    for x0, x1 in ((60, 150), (500, 410)):
        s.path(f"M{x0 - 10},300 L{x0 + 10},300 L{x1 + 50},20 L{x1 - 50},20Z",
               fill=s.linear([(0, "#fff6b0", 0.5), (1, "#fff6b0", 0)], 0, 300, 0, 20))
    cloud(s, 92, 64, 0.3)
    cloud(s, 476, 70, 0.3, flip=True)
    band(s, [(40, 232), (160, 222), (300, 234), (420, 220), (520, 230)],
         s.linear([(0, "#a8e08a"), (1, "#70c070")], 0, 220, 0, 300), stroke="#2a5a5a", sw=3, stroke_opacity=0.6)
    group(s, -32, 66, 0.3)
    circus._small_tent(s, 360, 760, 300, 300, "#35a8ff", "#ffffff")
    circus._small_tent(s, 1700, 760, 300, 300, palette.gold, palette.ticketPink)
    s.close()
    circus._bunting(s, 280, 40, 30, 120, 20, 7, 16)
    circus._bunting(s, 280, 40, 530, 120, 20, 7, 16)
    group(s, -94, 30, 0.34)
    circus._big_top(s, 1100, 140, 420, 460, 780)
    s.close()
    band(s, [(40, 288), (170, 280), (300, 290), (430, 278), (520, 286)],
         s.linear([(0, "#8ad070"), (1, "#4a9a56")], 0, 278, 0, 338), sw=4)
    group(s, 0, 0, 0.5)
    circus._balloons(s, 110, 330, (palette.dangerRed, palette.gold, palette.energyCyan, palette.successGreen))
    circus._balloons(s, 950, 330, (palette.ticketPink, palette.energyCyan, palette.starYellow, palette.keyOrange))
    s.close()
    for _ in range(8):
        x, y = rng.uniform(40, 520), rng.uniform(30, 200)
        if 170 < x < 390:
            continue
        s.path(star_path(x, y, 7, 3.2), fill=palette.starYellow, stroke=OUT, sw=2)


ROOMS = {
    1: draw_farm,
    2: draw_dino,
    3: draw_fairy,
    4: draw_pirate,
    5: draw_water,
    6: draw_snow,
    7: draw_canyon,
    8: draw_japan,
    9: draw_circus,
}
