#!/usr/bin/env python3
"""Writes the game's clips: assets/Animations/<file>.swf/<file>.xml and the SVG parts
beside each file. Python standard library only; run from anywhere:

    python3 tools/art/clips/make_clips.py

Every clip plays at 30 frames a second. The labels and linkage names are the ones the
clip classes (src/clips/) and the dialogs ask for.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(1, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import parts as P  # noqa: E402
from common.paths import assets  # noqa: E402
from timeline import Clip  # noqa: E402

def S(s, **more):
    d = {"sx": s, "sy": s}
    d.update(more)
    return d


def hold(part, a, b, **pose):
    part.key(a, **pose)
    part.key(b)


def twinkle(part, start, period, offset, size=1.0, turn=45):
    """A sparkle that grows, turns and fades once per period."""
    third = period // 3
    part.cycle(start, period, offset, [
        (0, S(0, rot=0, alpha=0), "easeOutQuad"),
        (third, S(size, rot=turn / 2, alpha=1), "easeInSine"),
        (2 * third, S(0, rot=turn, alpha=0), "linear"),
        (period, S(0, rot=0, alpha=0), None),
    ])


# --- bubbles on the energy bar -----------------------------------------------------------


def bubbles():
    c = Clip("bubbles")
    c.sprite("bubble", P.bubble())
    m = c.movie("bubbles")
    xs = [-1.25, -0.85, -0.42, -0.02, 0.4, 0.82, 1.22]
    offsets = [0, 26, 12, 44, 6, 34, 52]
    sizes = [0.9, 0.7, 1.0, 0.8, 0.95, 0.75, 0.85]
    for i, (x, off, k) in enumerate(zip(xs, offsets, sizes)):
        b = m.part("b%d" % (i + 1), "bubble", x=x, y=-0.18, alpha=0)
        wob = 0.05 if i % 2 else -0.05
        b.cycle(0, 60, off, [
            (0, dict(x=x, y=-0.18, sx=0.4 * k, sy=0.4 * k, alpha=0), "easeOutQuad"),
            (8, dict(x=x + wob, y=-0.04, sx=k, sy=k, alpha=0.95), "linear"),
            (30, dict(x=x - wob, y=0.3, sx=k, sy=k, alpha=0.85), "easeOutQuad"),
            (36, dict(x=x, y=0.38, sx=1.35 * k, sy=1.35 * k, alpha=0), "linear"),
            (60, dict(x=x, y=-0.18, sx=0.4 * k, sy=0.4 * k, alpha=0), None),
        ])
        # the end: every bubble shows once more and pops
        d = 61 + (i * 3) % 7
        b.key(61, x=x, y=0.05 + 0.06 * (i % 3), sx=k, sy=k, alpha=0.95)
        b.key(d, ease="easeOutQuad")
        b.key(d + 7, sx=1.8 * k, sy=1.8 * k, alpha=0, y=0.05 + 0.06 * (i % 3) + 0.08)
        b.key(76)
    m.label("bubblesStart", 0, 60, "loop")
    m.label("bubblesEnd", 61, 76, "stop")
    return c


# --- the daub splash --------------------------------------------------------------------


def stump():
    c = Clip("stumpFx")
    c.sprite("splat", P.splat(d=44))
    c.sprite("drop", P.drop(d=12))
    c.sprite("ring", P.ring(d=44, width=4))
    m = c.movie("stump")
    ring = m.part("ring", alpha=0)
    ring.key(0, ease="easeOutQuad", **S(0.5, alpha=0.95))
    ring.key(8, **S(1.5, alpha=0))
    ring.key(10)
    for i in range(5):
        a = math.radians(90 + 72 * i + 18)
        dpart = m.part("drop%d" % (i + 1), "drop", alpha=0)
        dpart.key(0, ease="easeOutQuad", x=0, y=0, alpha=1, **S(1.1))
        dpart.key(7, x=0.3 * math.cos(a), y=0.3 * math.sin(a), **S(0.6))
        dpart.key(10, alpha=0, **S(0.4))
    splat = m.part("splat")
    splat.key(0, ease="easeOutBack", **S(0.35))
    splat.key(4, ease="linear", **S(1.12))
    splat.key(6, ease="easeInSine", **S(1.0))
    splat.key(10, **S(1.04, alpha=0))
    m.label("stump", 0, 10, "stop")
    return c


# --- the reward glows -------------------------------------------------------------------


GLOWS = [
    ("coinGlow", "startCoinGlow", P.GOLD),
    ("ticketGlow", "startTicketGlow", P.PINK),
    ("energyGlow", "startEnergyGlow", P.CYAN),
    ("keyGlow", "startKeyGlow", P.ORANGE),
    ("starGlow", "startStarGlow", P.YELLOW),
]


def glow(name, label, colour):
    c = Clip(name)
    c.sprite("rays", P.rays(colour, 140, 12, 14))
    c.sprite("flash", P.flash(colour, 90))
    c.sprite("spark", P.sparkle(P.light(colour, 0.45), 30))
    m = c.movie(name)
    rays = m.part("rays", alpha=0)
    rays.key(0, ease="easeOutQuad", **S(0.3, alpha=0.7))
    rays.key(3, ease="easeOutQuad", **S(0.85, alpha=1, rot=-8))
    rays.key(9, **S(1.3, alpha=0, rot=-28))
    fl = m.part("flash", alpha=0)
    fl.key(0, ease="easeOutQuad", **S(0.2, alpha=1))
    fl.key(5, ease="easeInSine", **S(1.1, alpha=0.9))
    fl.key(9, **S(1.3, alpha=0))
    for i in range(4):
        a = math.radians(45 + 90 * i)
        sp = m.part("spark%d" % (i + 1), "spark", alpha=0)
        sp.key(0, ease="easeOutQuad", x=0, y=0, alpha=1, **S(0.3))
        sp.key(7, x=0.62 * math.cos(a), y=0.62 * math.sin(a), rot=45, **S(1.0))
        sp.key(9, alpha=0, **S(0.5))
    m.label(label, 0, 9, "stop")
    return c


# --- Zibbo's moods ----------------------------------------------------------------------

FEET = -2.12  # the rig stands on his feet; the movie's origin is the middle of the picture


def zibbo_rig(c, m):
    c.sprite("shadow", P.ground_shadow())
    c.sprite("arm", P.zibbo_arm())
    c.sprite("wave", P.zibbo_wave())
    c.sprite("body", P.zibbo_body())
    c.sprite("eyes", P.zibbo_eyes())
    c.sprite("eyesHappy", P.zibbo_eyes_happy())
    c.sprite("eyesSad", P.zibbo_eyes_sad())
    c.sprite("mouth", P.zibbo_mouth())
    c.sprite("mouthSad", P.zibbo_mouth_sad())
    c.sprite("tear", P.tear())
    rig = {}
    rig["shadow"] = m.part("shadow", y=-2.08)
    rig["zibbo"] = m.part("zibbo", sprite="", y=FEET)
    rig["turn"] = m.part("turn", sprite="", parent="zibbo", y=2.12)
    rig["arm"] = m.part("arm", parent="turn", x=-1.14, y=-0.32)
    rig["wave"] = m.part("wave", parent="arm")
    rig["body"] = m.part("body", parent="turn")
    for name in ("eyes", "eyesHappy", "eyesSad"):
        rig[name] = m.part(name, parent="turn", y=0.30)
    for name in ("mouth", "mouthSad"):
        rig[name] = m.part(name, parent="turn", y=-0.61)
    rig["tear"] = m.part("tear", parent="turn", x=-0.74, y=-0.22, alpha=0)
    return rig


def face(rig, a, b, eyes, mouth, tear=False):
    hold(rig["wave"], a, b, alpha=0 if tear else 1)
    for name in ("eyes", "eyesHappy", "eyesSad"):
        hold(rig[name], a, b, alpha=1 if name == eyes else 0)
    for name in ("mouth", "mouthSad"):
        hold(rig[name], a, b, alpha=1 if name == mouth else 0)
    if not tear:
        hold(rig["tear"], a, b, alpha=0)


def mood_happy(rig, a, extras=()):
    """24 frames: a hop with a squash on landing, waving."""
    z, t = rig["zibbo"], rig["turn"]
    z.key(a, ease="easeOutQuad", y=FEET, sx=1.08, sy=0.92)
    z.key(a + 5, ease="easeOutQuad", y=FEET + 0.22, sx=0.95, sy=1.06)
    z.key(a + 12, ease="easeInSine", y=FEET + 0.55, sx=1.0, sy=1.0)
    z.key(a + 19, ease="linear", y=FEET, sx=0.96, sy=1.05)
    z.key(a + 24, y=FEET, sx=1.08, sy=0.92)
    hold(t, a, a + 24, rot=0)
    arm = rig["arm"]
    arm.key(a, ease="easeInOutCubic", rot=0)
    arm.key(a + 6, ease="easeInOutCubic", rot=-16)
    arm.key(a + 12, ease="easeInOutCubic", rot=8)
    arm.key(a + 18, ease="easeInOutCubic", rot=-16)
    arm.key(a + 24, rot=0)
    sh = rig["shadow"]
    sh.key(a, ease="easeOutQuad", **S(1.0, alpha=1))
    sh.key(a + 12, ease="easeInSine", **S(0.72, alpha=0.6))
    sh.key(a + 24, **S(1.0, alpha=1))
    face(rig, a, a + 24, "eyesHappy", "mouth")
    for i, p in enumerate(extras):
        twinkle(p, a, 24, (i * 12) % 24, 1.0)


def mood_sad(rig, a, extras=()):
    """60 frames: slumped and swaying, a tear rolling down."""
    z, t = rig["zibbo"], rig["turn"]
    for f, sy in ((0, 0.94), (15, 0.91), (30, 0.94), (45, 0.91), (60, 0.94)):
        z.key(a + f, ease="easeInOutCubic", y=FEET, sx=1.0 + (1.0 - sy) * 0.6, sy=sy)
    t.key(a, ease="easeInOutCubic", rot=3)
    t.key(a + 30, ease="easeInOutCubic", rot=-3)
    t.key(a + 60, rot=3)
    arm = rig["arm"]
    arm.key(a, ease="easeInOutCubic", rot=112)
    arm.key(a + 30, ease="easeInOutCubic", rot=104)
    arm.key(a + 60, rot=112)
    hold(rig["shadow"], a, a + 60, alpha=1, **S(1.04))
    face(rig, a, a + 60, "eyesSad", "mouthSad", tear=True)
    tear = rig["tear"]
    tear.key(a, x=-0.74, y=-0.22, alpha=0, **S(0.5))
    tear.key(a + 4, ease="easeOutQuad")
    tear.key(a + 10, alpha=1, **S(1.0))
    tear.key(a + 14, ease="easeInSine")
    tear.key(a + 40, y=-0.98, x=-0.8, alpha=1)
    tear.key(a + 46, y=-1.12, alpha=0)
    tear.key(a + 60, x=-0.74, y=-0.22, **S(0.5))
    for p in extras:
        hold(p, a, a + 60, alpha=0)


def mood_spin(rig, a, extras=()):
    """40 frames: a crouch, a leap with a full turn, a landing."""
    z, t = rig["zibbo"], rig["turn"]
    z.key(a, ease="easeOutQuad", y=FEET, sx=1.07, sy=0.92)
    z.key(a + 6, ease="easeOutQuad", y=FEET + 0.1, sx=0.95, sy=1.06)
    z.key(a + 16, ease="easeInSine", y=FEET + 0.7, sx=1.0, sy=1.0)
    z.key(a + 26, ease="easeOutQuad", y=FEET, sx=0.97, sy=1.04)
    z.key(a + 30, ease="easeInOutCubic", y=FEET, sx=1.09, sy=0.9)
    z.key(a + 36, ease="easeInOutCubic", y=FEET, sx=1.0, sy=1.0)
    z.key(a + 40, y=FEET, sx=1.07, sy=0.92)
    t.key(a, rot=0)
    t.key(a + 6, ease="easeInOutCubic", rot=0)
    t.key(a + 26, rot=-360)
    t.key(a + 40, rot=-360)
    arm = rig["arm"]
    arm.key(a, ease="easeOutQuad", rot=0)
    arm.key(a + 10, ease="easeInOutCubic", rot=-24)
    arm.key(a + 26, ease="easeInOutCubic", rot=6)
    arm.key(a + 40, rot=0)
    sh = rig["shadow"]
    sh.key(a, ease="easeOutQuad", **S(1.0, alpha=1))
    sh.key(a + 6, ease="easeOutQuad")
    sh.key(a + 16, ease="easeInSine", **S(0.62, alpha=0.5))
    sh.key(a + 26, **S(1.0, alpha=1))
    sh.key(a + 40)
    face(rig, a, a + 40, "eyes", "mouth")
    for i, p in enumerate(extras):
        twinkle(p, a, 40, 20 + i * 6, 1.1)


def mascot(name, linkage, plan, sparkles=0, hearts=0):
    """plan: (label, first frame, mood) in timeline order."""
    c = Clip(name)
    m = c.movie(linkage)
    rig = zibbo_rig(c, m)
    extras = []
    if sparkles:
        c.sprite("spark", P.sparkle(P.light(P.GOLD, 0.2), 44))
        for i, (x, y) in enumerate([(-1.75, 1.55), (1.85, 1.15), (-1.35, -0.55)][:sparkles]):
            extras.append(m.part("spark%d" % (i + 1), "spark", x=x, y=y, alpha=0))
    if hearts:
        c.sprite("heart", P.heart())
        hs = [m.part("heart%d" % (i + 1), "heart", x=x, y=1.4, alpha=0) for i, x in enumerate((-1.5, 1.6)[:hearts])]
    else:
        hs = []
    lengths = {"happy": 24, "sad": 60, "spin": 40}
    for label, a, mood in plan:
        n = lengths[mood]
        if mood == "happy":
            mood_happy(rig, a, extras)
            for i, h in enumerate(hs):
                x = -1.5 if i == 0 else 1.6
                h.cycle(a, 24, i * 12, [
                    (0, dict(x=x, y=1.2, sx=0.4, sy=0.4, alpha=0), "easeOutQuad"),
                    (8, dict(x=x + 0.08, y=1.55, sx=1.0, sy=1.0, alpha=1), "linear"),
                    (18, dict(x=x - 0.08, y=2.0, sx=1.0, sy=1.0, alpha=0), "linear"),
                    (24, dict(x=x, y=1.2, sx=0.4, sy=0.4, alpha=0), None),
                ])
        elif mood == "sad":
            mood_sad(rig, a, extras)
            for h in hs:
                hold(h, a, a + n, alpha=0)
        else:
            mood_spin(rig, a, extras)
            for h in hs:
                hold(h, a, a + n, alpha=0)
        m.label(label, a, a + n, "loop")
    return c


# --- the knight on horseback ------------------------------------------------------------


def don_quijote():
    c = Clip("donQuijote")
    c.sprite("shadow", P.ground_shadow(300, 36))
    c.sprite("horse", P.horse())
    c.sprite("knight", P.knight_body())
    c.sprite("kEyes", P.knight_eyes("open"))
    c.sprite("kEyesHappy", P.knight_eyes("happy"))
    c.sprite("kEyesSad", P.knight_eyes("sad"))
    c.sprite("kMouth", P.knight_mouth("smile"))
    c.sprite("kMouthSad", P.knight_mouth("sad"))
    c.sprite("lance", P.lance())
    c.sprite("tear", P.tear(16, 24))
    m = c.movie("donQuijote")
    shadow = m.part("shadow", y=-1.06)
    horse = m.part("horse")
    knight = m.part("knight", parent="horse", x=-0.02, y=0.95)
    eyes = {n: m.part(n, parent="knight", y=-0.09) for n in ("kEyes", "kEyesHappy", "kEyesSad")}
    mouths = {n: m.part(n, parent="knight", y=-0.4) for n in ("kMouth", "kMouthSad")}
    tear = m.part("tear", parent="knight", x=-0.22, y=-0.22, alpha=0)
    lance = m.part("lance", parent="knight", x=0.4, y=-0.44, rot=30)

    def expression(a, b, e, mo, crying=False):
        for n, p in eyes.items():
            hold(p, a, b, alpha=1 if n == e else 0)
        for n, p in mouths.items():
            hold(p, a, b, alpha=1 if n == mo else 0)
        if not crying:
            hold(tear, a, b, alpha=0)

    # playDonQuijote 0..30: a trot, the knight bobbing a beat behind the horse
    a = 0
    for f, y, r in ((0, 0, 0), (8, 0.09, 1.8), (15, 0, 0), (23, 0.09, -1.5), (30, 0, 0)):
        horse.key(a + f, ease="easeInOutCubic", y=y, rot=r)
    for f, y, sy in ((0, 0.95, 1.0), (4, 0.9, 0.95), (11, 1.01, 1.02), (15, 0.95, 1.0), (19, 0.9, 0.95),
                     (26, 1.01, 1.02), (30, 0.95, 1.0)):
        knight.key(a + f, ease="easeInOutCubic", y=y, sy=sy, sx=2 - sy)
    for f, r in ((0, 30), (8, 24), (15, 30), (23, 24), (30, 30)):
        lance.key(a + f, ease="easeInOutCubic", rot=r)
    for f, s in ((0, 1.0), (8, 0.94), (15, 1.0), (23, 0.94), (30, 1.0)):
        shadow.key(a + f, ease="easeInOutCubic", **S(s))
    expression(a, a + 30, "kEyes", "kMouth")
    m.label("playDonQuijote", a, a + 30, "loop")

    # happy 40..64: the horse rears a little, the knight hops and raises the lance
    a = 40
    horse.key(a, ease="easeOutQuad", y=0, rot=0)
    horse.key(a + 10, ease="easeInOutCubic", y=0.06, rot=6)
    horse.key(a + 24, y=0, rot=0)
    knight.key(a, ease="easeOutQuad", y=0.95, sx=1.06, sy=0.94)
    knight.key(a + 10, ease="easeInSine", y=1.3, sx=0.97, sy=1.04)
    knight.key(a + 20, ease="linear", y=0.95, sx=1.0, sy=1.0)
    knight.key(a + 24, y=0.95, sx=1.06, sy=0.94)
    lance.key(a, ease="easeOutQuad", rot=30)
    lance.key(a + 10, ease="easeInOutCubic", rot=62)
    lance.key(a + 24, rot=30)
    shadow.key(a, ease="easeOutQuad", **S(1.0))
    shadow.key(a + 10, ease="easeInSine", **S(0.85))
    shadow.key(a + 24, **S(1.0))
    expression(a, a + 24, "kEyesHappy", "kMouth")
    m.label("happy", a, a + 24, "loop")

    # sad 70..130: heads down, the lance drooping, a tear
    a = 70
    horse.key(a, ease="easeInOutCubic", y=-0.02, rot=-2)
    horse.key(a + 30, ease="easeInOutCubic", y=-0.04, rot=-3.5)
    horse.key(a + 60, y=-0.02, rot=-2)
    knight.key(a, ease="easeInOutCubic", y=0.9, sx=1.04, sy=0.93, rot=-6)
    knight.key(a + 30, ease="easeInOutCubic", y=0.88, sx=1.05, sy=0.91, rot=-2)
    knight.key(a + 60, y=0.9, sx=1.04, sy=0.93, rot=-6)
    lance.key(a, ease="easeInOutCubic", rot=-22)
    lance.key(a + 30, ease="easeInOutCubic", rot=-28)
    lance.key(a + 60, rot=-22)
    hold(shadow, a, a + 60, **S(1.0))
    expression(a, a + 60, "kEyesSad", "kMouthSad", crying=True)
    tear.key(a, x=-0.22, y=-0.22, alpha=0, **S(0.5))
    tear.key(a + 4, ease="easeOutQuad")
    tear.key(a + 10, alpha=1, **S(1.0))
    tear.key(a + 14, ease="easeInSine")
    tear.key(a + 40, y=-0.6, alpha=1)
    tear.key(a + 46, y=-0.68, alpha=0)
    tear.key(a + 60, y=-0.22, **S(0.5))
    m.label("sad", a, a + 60, "loop")
    return c


# --- buttons and screens ----------------------------------------------------------------


def combinations():
    c = Clip("combinations")
    c.sprite("glow", P.flash(P.GOLD, 130))
    c.sprite("cherry", P.cherry())
    c.sprite("bell", P.bell())
    c.sprite("seven", P.seven())
    m = c.movie("combinations")
    xs = (-1.05, 0.0, 1.05)
    glows = [m.part("glow%d" % (i + 1), "glow", x=x, alpha=0) for i, x in enumerate(xs)]
    syms = [m.part(n, x=x) for n, x in zip(("cherry", "bell", "seven"), xs)]
    for i, (g, s) in enumerate(zip(glows, syms)):
        a = 15 * i
        if a > 0:
            s.key(0)
            g.key(0)
        s.key(a, ease="easeOutQuad", **S(1.0, rot=0))
        s.key(a + 6, ease="easeInOutCubic", **S(1.24, rot=6 if i % 2 else -6))
        s.key(a + 15, **S(1.0, rot=0))
        g.key(a, ease="easeOutQuad", **S(0.6, alpha=0))
        g.key(a + 6, ease="easeInSine", **S(1.1, alpha=1))
        g.key(a + 15, **S(1.2, alpha=0))
        s.key(45)
        g.key(45)
    m.label("startCombinations", 0, 45, "loop")
    return c


def koleso():
    c = Clip("koleso")
    c.sprite("wheel", P.wheel())
    c.sprite("lightsA", P.wheel_lights(phase=0))
    c.sprite("lightsB", P.wheel_lights(phase=1))
    c.sprite("hub", P.hub())
    c.sprite("pointer", P.pointer())
    m = c.movie("koleso")
    wheel = m.part("wheel")
    wheel.key(0, rot=0)
    wheel.key(240, rot=-360)
    la = m.part("lightsA", parent="wheel")
    lb = m.part("lightsB", parent="wheel")
    for f in range(0, 241, 10):
        on = (f // 10) % 2 == 0
        la.key(f, alpha=1 if on else 0.2)
        lb.key(f, alpha=0.2 if on else 1)
    m.part("hub")
    ptr = m.part("pointer", y=1.22)
    for f in range(0, 240, 30):
        ptr.key(f, ease="easeOutQuad", rot=0)
        ptr.key(f + 4, ease="easeOutQuad", rot=-12)
        ptr.key(f + 16, rot=0)
    ptr.key(240, rot=0)
    m.label("startKoleso", 0, 240, "loop")
    return c


def tournament():
    c = Clip("tournament")
    c.sprite("rays", P.rays(P.GOLD, 300, 12, 12))
    c.sprite("cup", P.trophy())
    c.sprite("glint", P.glint())
    c.sprite("spark", P.sparkle("#fffbe0", 34))
    m = c.movie("tournament")
    rays = m.part("rays", y=0.2, alpha=0.8)
    rays.key(0, rot=0)
    rays.key(90, rot=-30)
    m.part("cup")
    gl = m.part("glint", y=0.32, rot=-18, alpha=0)
    gl.key(0, x=-0.42, alpha=0)
    gl.key(24, ease="easeInSine", x=-0.42, alpha=0)
    gl.key(36, ease="linear", x=0.0, alpha=0.9)
    gl.key(48, x=0.4, alpha=0)
    gl.key(90)
    for i, (x, y, off) in enumerate([(-0.58, 0.88, 0), (0.62, 0.5, 30), (-0.15, -0.2, 60)]):
        twinkle(m.part("spark%d" % (i + 1), "spark", x=x, y=y, alpha=0), 0, 90, off, 1.0)
    m.label("startTournament", 0, 90, "loop")
    return c


def timer_glow():
    c = Clip("timerGlow")
    c.sprite("halo", P.ring(P.light(P.GOLD, 0.45), 150, 10, ink=False))
    c.sprite("ring", P.ring(P.GOLD, 130, 8))
    m = c.movie("timerGlow")
    halo = m.part("halo", alpha=0)
    halo.key(0, ease="easeOutQuad", **S(0.9, alpha=0.9))
    halo.key(30, **S(1.35, alpha=0))
    ring = m.part("ring")
    ring.key(0, ease="easeInOutCubic", **S(1.0, alpha=1))
    ring.key(15, ease="easeInOutCubic", **S(1.07, alpha=0.7))
    ring.key(30, **S(1.0, alpha=1))
    m.label("startTimerGlow", 0, 30, "loop")
    return c


def loading():
    c = Clip("loading")
    c.sprite("shadow", P.ground_shadow(110, 22))
    c.sprite("ball", P.ball_body())
    c.sprite("face", P.ball_face())
    c.sprite("gloss", P.ball_gloss())
    m = c.movie("loading")
    m.part("shadow", y=-0.62)
    m.part("ball")
    # three number discs round the equator, 120 degrees apart, seen while in front
    for i in range(3):
        p = m.part("face%d" % (i + 1), "face", x=-0.02, y=0.02, alpha=0)
        shown = False
        for f in range(31):
            th = (-60 + 360.0 * f / 30 - 120 * i + 180) % 360 - 180
            visible = abs(th) <= 60
            # one key where the disc goes out of sight; none while it stays hidden
            if visible or shown or f in (0, 30):
                alpha = max(0.0, min(1.0, (62 - abs(th)) / 14)) if visible else 0
                p.key(f, x=-0.02 + 0.4 * math.sin(math.radians(th)),
                      sx=max(0.05, math.cos(math.radians(th))), alpha=alpha)
            shown = visible
    m.part("gloss")
    m.label("stump", 0, 30, "loop")
    return c


def energy_ready():
    c = Clip("energyReady")
    c.sprite("glow", P.flash(P.CYAN, 170))
    c.sprite("bolt", P.bolt())
    c.sprite("spark", P.sparkle(P.light(P.CYAN, 0.5), 30))
    m = c.movie("energy")
    g = m.part("glow", alpha=0.5, sx=0.8, sy=0.8)
    g.key(0, ease="easeInOutCubic", **S(0.8, alpha=0.5))
    g.key(15, ease="easeInOutCubic", **S(1.1, alpha=1))
    g.key(30, **S(0.8, alpha=0.5))
    b = m.part("bolt")
    b.key(0, ease="easeInOutCubic", **S(1.0, rot=0))
    b.key(15, ease="easeInOutCubic", **S(1.15, rot=-6))
    b.key(30, **S(1.0, rot=0))
    for i, (x, y) in enumerate([(-0.5, 0.35), (0.52, 0.1), (-0.1, -0.55)]):
        twinkle(m.part("spark%d" % (i + 1), "spark", x=x, y=y, alpha=0), 0, 30, i * 10, 0.9)
    m.label("energy", 0, 30, "loop")
    return c


def tets3():
    c = Clip("TETS3")
    c.sprite("glow", P.flash(P.YELLOW, 160))
    c.sprite("star", P.star(P.YELLOW, 120))
    c.sprite("spark", P.sparkle("#fffbe0", 28))
    m = c.movie("star")
    g = m.part("glow", alpha=0.7)
    g.key(0, ease="easeInOutCubic", **S(0.9, alpha=0.6))
    g.key(30, ease="easeInOutCubic", **S(1.1, alpha=1))
    g.key(60, **S(0.9, alpha=0.6))
    spin = m.part("spin", sprite="")
    spin.key(0, rot=0)
    spin.key(60, rot=-360)
    st = m.part("star", parent="spin")
    for f in (0, 30):
        st.key(f, ease="easeInOutCubic", **S(1.0))
        st.key(f + 15, ease="easeInOutCubic", **S(1.08))
    st.key(60, **S(1.0))
    for i, (x, y) in enumerate([(-0.62, 0.42), (0.6, 0.5), (0.4, -0.6)]):
        twinkle(m.part("spark%d" % (i + 1), "spark", x=x, y=y, alpha=0), 0, 60, i * 20, 1.0)
    m.label("start", 0, 60, "loop")
    return c


# --- the dialogs' clips -----------------------------------------------------------------


def burst_sparks(m, n, centre, radius, a, b, idle_start, idle_len):
    """Sparks that burst out at a..b, then twinkle in place through the idle loop."""
    out = []
    for i in range(n):
        ang = math.radians(90 + 360.0 * i / n + 20)
        x, y = centre[0] + radius * math.cos(ang), centre[1] + radius * math.sin(ang)
        sp = m.part("spark%d" % (i + 1), "spark", x=centre[0], y=centre[1], alpha=0)
        sp.key(0, x=centre[0], y=centre[1], alpha=0, **S(0.3))
        sp.key(a, ease="easeOutQuad", alpha=1)
        sp.key(b, x=x, y=y, rot=45, **S(1.0))
        sp.key(idle_start - 1)
        twinkle_in_place(sp, idle_start, idle_len, (i * idle_len) // n, x, y)
        out.append(sp)
    return out


def twinkle_in_place(part, start, period, offset, x, y):
    half = period // 2
    part.cycle(start, period, offset, [
        (0, dict(x=x, y=y, sx=1.0, sy=1.0, rot=45, alpha=1), "easeInOutCubic"),
        (half, dict(x=x, y=y, sx=0.45, sy=0.45, rot=90, alpha=0.35), "easeInOutCubic"),
        (period, dict(x=x, y=y, sx=1.0, sy=1.0, rot=45, alpha=1), None),
    ])


def bonus():
    c = Clip("bonus")
    c.sprite("rays", P.rays(P.GOLD, 320, 12, 13))
    c.sprite("box", P.gift_box())
    c.sprite("lid", P.gift_lid())
    c.sprite("spark", P.sparkle("#fffbe0", 34))
    m = c.movie("bonus")
    rays = m.part("rays", y=0.45, alpha=0)
    gift = m.part("gift", sprite="", y=-0.35)
    box = m.part("box", parent="gift", x=0.02)
    lid = m.part("lid", parent="gift", x=0.04, y=0.78)
    # start 0..24: the box shakes, the lid pops off, the light comes out
    for f, r in ((0, 0), (3, -6), (6, 6), (9, -4), (12, 0)):
        gift.key(f, rot=r)
    gift.key(24)
    lid.key(0, y=0.78, rot=0)
    lid.key(12, ease="easeOutBack")
    lid.key(20, y=1.5, x=0.1, rot=-12)
    lid.key(24)
    box.key(0)
    box.key(12, ease="easeOutQuad")
    box.key(14, ease="easeOutQuad", sx=1.06, sy=0.92)
    box.key(19, sx=1.0, sy=1.0)
    box.key(24)
    rays.key(0, alpha=0, **S(0.3))
    rays.key(12, ease="easeOutQuad")
    rays.key(22, alpha=1, rot=-10, **S(1.0))
    rays.key(24)
    burst_sparks(m, 4, (0.0, 0.45), 1.25, 12, 22, 30, 60)
    # idle 30..90: the lid floats, the light turns
    rays.key(30, rot=-10, alpha=1)
    rays.key(90, rot=-40)
    lid.key(30, ease="easeInOutCubic", y=1.5, x=0.1, rot=-12)
    lid.key(60, ease="easeInOutCubic", y=1.6, rot=-8)
    lid.key(90, y=1.5, rot=-12)
    gift.key(30, rot=0)
    gift.key(90)
    box.key(30, ease="easeInOutCubic", **S(1.0))
    box.key(60, ease="easeInOutCubic", sx=1.03, sy=0.98)
    box.key(90, **S(1.0))
    m.label("start", 0, 24, "stop")
    m.label("idle", 30, 90, "loop")
    return c


def new_level():
    c = Clip("newLevel")
    c.sprite("rays", P.rays(P.YELLOW, 340, 12, 14))
    c.sprite("ring", P.ring(P.YELLOW, 200, 8))
    c.sprite("star", P.star(P.YELLOW, 170))
    c.sprite("spark", P.sparkle("#fffbe0", 34))
    m = c.movie("newLevel")
    rays = m.part("rays", alpha=0)
    ring = m.part("ring", alpha=0)
    pop = m.part("pop", sprite="")
    star = m.part("star", parent="pop")
    # start 0..20: the star pops in, the rays burst out behind it
    pop.key(0, ease="easeOutBack", **S(0.0))
    pop.key(12, **S(1.0))
    pop.key(20)
    star.key(0)
    star.key(20)
    rays.key(0, alpha=0, **S(0.0))
    rays.key(2, ease="easeOutQuad", alpha=1)
    rays.key(14, rot=-15, **S(1.0))
    rays.key(20)
    ring.key(0, ease="easeOutQuad", alpha=1, **S(0.3))
    ring.key(14, alpha=0, **S(1.9))
    ring.key(20)
    burst_sparks(m, 5, (0.0, 0.0), 1.35, 4, 16, 30, 60)
    # idle 30..90: the rays turn, the star breathes
    rays.key(30, rot=-15, alpha=1, **S(1.0))
    rays.key(90, rot=-45)
    hold(ring, 30, 90, alpha=0)
    for f in (30, 60):
        pop.key(f, ease="easeInOutCubic", **S(1.0))
        pop.key(f + 15, ease="easeInOutCubic", **S(1.06))
    pop.key(90, **S(1.0))
    hold(star, 30, 90)
    m.label("start", 0, 20, "stop")
    m.label("idle", 30, 90, "loop")
    return c


def crate():
    c = Clip("crate")
    c.sprite("glow", P.flash(P.GOLD, 240))
    c.sprite("rays", P.rays(P.GOLD, 280, 12, 12))
    c.sprite("body", P.crate_body())
    c.sprite("lid", P.crate_lid())
    c.sprite("spark", P.sparkle("#fffbe0", 34))
    m = c.movie("crate")
    rays = m.part("rays", y=0.55, alpha=0)
    glow = m.part("glow", y=0.5, alpha=0)
    box = m.part("box", sprite="")
    m.part("body", parent="box")
    lid = m.part("lid", parent="box", x=0.0, y=0.66)
    # close 0..20: shut, and shaking a little as if something inside wants out
    for f, r, ly in ((0, 0, 0.66), (2, -5, 0.7), (5, 5, 0.66), (8, -4, 0.7), (11, 3, 0.66), (14, 0, 0.66)):
        box.key(f, rot=r)
        lid.key(f, y=ly, x=0.0, rot=0, alpha=1)
    box.key(20)
    lid.key(20)
    hold(glow, 0, 20, alpha=0)
    hold(rays, 0, 20, alpha=0)
    # open 30..50: the lid flies off and the light comes out
    box.key(30, ease="easeOutQuad", rot=0, sx=1.0, sy=1.0)
    box.key(33, ease="easeOutQuad", sx=1.08, sy=0.9)
    box.key(38, sx=1.0, sy=1.0)
    box.key(50)
    lid.key(30, ease="easeOutQuad", y=0.66, x=0.0, rot=0, alpha=1)
    lid.key(42, y=1.95, x=0.65, rot=-35, alpha=0)
    lid.key(50)
    glow.key(30, ease="easeOutQuad", alpha=0, **S(0.4))
    glow.key(40, ease="easeInOutCubic", alpha=1, **S(1.1))
    glow.key(50, alpha=0.9, **S(1.0))
    rays.key(30, alpha=0, **S(0.3))
    rays.key(32, ease="easeOutQuad")
    rays.key(44, alpha=0.9, rot=-20, **S(1.0))
    rays.key(50, rot=-26)
    for i in range(4):
        ang = math.radians(60 + 20 * i)
        x, y = 1.3 * math.cos(ang) * (1 if i % 2 else -1), 0.6 + 1.1 * math.sin(ang)
        sp = m.part("spark%d" % (i + 1), "spark", y=0.6, alpha=0)
        hold(sp, 0, 20, alpha=0)
        sp.key(30, x=0, y=0.6, alpha=0, **S(0.3))
        sp.key(32 + i, ease="easeOutQuad", alpha=1)
        sp.key(44 + i, x=x, y=y, rot=45, **S(1.0))
        sp.key(50, alpha=0.8)
    m.label("close", 0, 20, "stop")
    m.label("open", 30, 50, "stop")
    return c


def all_clips():
    yield bubbles()
    yield stump()
    for name, label, colour in GLOWS:
        yield glow(name, label, colour)
    yield mascot("happy", "happy", [("happy", 0, "happy"), ("sad", 30, "sad")], sparkles=2)
    yield mascot("sad", "sad", [("sad", 0, "sad"), ("happy", 70, "happy")], sparkles=2)
    yield mascot("sadHappy3", "sadHappy", [("sad", 0, "sad"), ("happy", 70, "happy")], hearts=2)
    yield mascot("spin-1", "spin", [("start", 0, "spin"), ("happy", 50, "happy"), ("sad", 80, "sad")],
                 sparkles=3)
    yield don_quijote()
    yield combinations()
    yield koleso()
    yield tournament()
    yield timer_glow()
    yield loading()
    yield energy_ready()
    yield tets3()
    yield bonus()
    yield new_level()
    yield crate()


def main():
    root = str(assets() / "Animations")
    for clip in all_clips():
        clip.write(root)
        print("wrote", os.path.join(root, clip.name + ".swf", clip.name + ".xml"))


if __name__ == "__main__":
    main()
