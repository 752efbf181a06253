"""Scenery pieces several rooms share: sky, sun, clouds, birds, grass and sparkles."""

import math

from common import palette
from common.canvas import OUT, n, sparkle_path


def sky(s, stops, bottom=1000):
    s.el("rect", x=0, y=0, width=s.width, height=n(bottom), fill=s.linear(stops, 0, 0, 0, bottom))


def sun(s, cx, cy, r, rays=14, ray_color=palette.starYellow, light="#fffbd0", mid=palette.starYellow, dark="#ffb020"):
    s.el("circle", cx=n(cx), cy=n(cy), r=n(r * 2.6),
         fill=s.radial([(0, "#fff6b0", 0.55), (0.45, "#fff6b0", 0.18), (1, "#fff6b0", 0)], cx, cy, r * 2.6))
    d = []
    for i in range(rays):
        a0 = math.radians(i * 360 / rays)
        a1 = a0 + math.radians(360 / rays * 0.45)
        r0, r1 = r * 1.18, r * 1.75
        d.append(
            f"M{n(cx + r0 * math.cos(a0))},{n(cy + r0 * math.sin(a0))} "
            f"L{n(cx + r1 * math.cos((a0 + a1) / 2))},{n(cy + r1 * math.sin((a0 + a1) / 2))} "
            f"L{n(cx + r0 * math.cos(a1))},{n(cy + r0 * math.sin(a1))}Z"
        )
    s.path("".join(d), fill=ray_color, fill_opacity=0.55)
    s.solid("circle", s.ball(light, mid, dark), sw=max(4, r * 0.09), cx=n(cx), cy=n(cy), r=n(r))
    gloss_arc(s, cx, cy, r * 0.78)


def gloss_arc(s, cx, cy, r, alpha=0.75, start=200, end=255):
    """The white glossy arc on the top-left of round things."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s.line(f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 0 1 {n(x1)},{n(y1)}", "#ffffff", max(3, r * 0.14), alpha)


CLOUD = [(-95, 12, 42), (-48, -18, 56), (18, -34, 62), (78, -6, 50), (120, 18, 34), (10, 20, 48), (-60, 24, 36)]


def cloud(s, cx, cy, scale=1.0, top="#ffffff", bottom="#d6ecff", stroke="#4a5a9a", sw=5, flip=False):
    circles = [(cx + (-x if flip else x) * scale, cy + y * scale, r * scale) for x, y, r in CLOUD]
    fill = s.linear([(0, top), (1, bottom)], 0, cy - 90 * scale, 0, cy + 60 * scale)
    s.blob(circles, fill, sw=sw, stroke=stroke, shadow=(8 * scale, 8 * scale, 0.1))
    s.el("ellipse", cx=n(cx - (30 if not flip else -30) * scale), cy=n(cy - 40 * scale), rx=n(38 * scale),
         ry=n(14 * scale), fill="#ffffff", fill_opacity=0.8)


def bird(s, x, y, size=22, color=OUT, alpha=0.75):
    d = (f"M{n(x - size)},{n(y - size * 0.2)} Q{n(x - size * 0.5)},{n(y - size * 0.75)} {n(x)},{n(y)} "
         f"Q{n(x + size * 0.5)},{n(y - size * 0.75)} {n(x + size)},{n(y - size * 0.2)}")
    s.line(d, color, max(3, size * 0.2), alpha)


def grass_tufts(s, rng, x0, x1, y0, y1, count, color, alpha=0.6, size=(14, 26)):
    d = []
    for _ in range(count):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        h = rng.uniform(*size)
        d.append(
            f"M{n(x - h * 0.5)},{n(y)} Q{n(x - h * 0.3)},{n(y - h * 0.6)} {n(x - h * 0.55)},{n(y - h)} "
            f"M{n(x)},{n(y)} Q{n(x + h * 0.05)},{n(y - h * 0.7)} {n(x + h * 0.1)},{n(y - h * 1.2)} "
            f"M{n(x + h * 0.5)},{n(y)} Q{n(x + h * 0.4)},{n(y - h * 0.6)} {n(x + h * 0.7)},{n(y - h * 0.9)}"
        )
    s.line("".join(d), color, 4, alpha)


def flower(s, x, y, r, petal, centre=palette.starYellow, sw=3):
    circles = [(x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)), r * 0.75)
               for a in range(-90, 270, 72)]
    s.blob(circles, petal, sw=sw)
    s.solid("circle", centre, sw=sw, cx=n(x), cy=n(y), r=n(r * 0.55))


def sparkles(s, rng, area, count, colors, size=(8, 20), alpha=0.9, avoid=None):
    x0, y0, x1, y1 = area
    placed = 0
    while placed < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        r = rng.uniform(*size)
        s.path(sparkle_path(x, y, r), fill=colors[placed % len(colors)], fill_opacity=alpha)
        placed += 1


def dots(s, rng, area, count, color, radius=(2, 5), alpha=0.8):
    x0, y0, x1, y1 = area
    s.open(fill=color, fill_opacity=alpha)
    for _ in range(count):
        s.el("circle", cx=n(rng.uniform(x0, x1)), cy=n(rng.uniform(y0, y1)), r=n(rng.uniform(*radius)))
    s.close()


def wave_line(x0, x1, y, amp, length):
    """A row of rounded wave crests, as open path data."""
    d = [f"M{n(x0)},{n(y)}"]
    x = x0
    while x < x1:
        d.append(f"Q{n(x + length / 4)},{n(y - amp)} {n(x + length / 2)},{n(y)} "
                 f"Q{n(x + length * 0.75)},{n(y + amp)} {n(x + length)},{n(y)}")
        x += length
    return "".join(d)


def rolling(x0, x1, base, amp, step, phase=0.0, jitter=None):
    """Points along a gentle hill line for ridge_path."""
    points = []
    x = x0
    i = 0
    while x <= x1 + step:
        y = base + amp * math.sin(phase + i * 1.3) + (jitter[i % len(jitter)] if jitter else 0)
        points.append((x, y))
        x += step
        i += 1
    return points



def curve_points(x, y, angle, length, bend, steps=8):
    """Points along a quadratic curve leaving (x, y) at `angle` degrees, bent sideways by
    `bend` (positive bends clockwise on screen), with the unit tangent at each."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    out = []
    for i in range(steps + 1):
        t = i / steps
        px = x + dx * length * t + nx * bend * t * t
        py = y + dy * length * t + ny * bend * t * t
        tx, ty = dx * length + nx * bend * 2 * t, dy * length + ny * bend * 2 * t
        m = math.hypot(tx, ty)
        out.append((px, py, tx / m, ty / m))
    return out


def leaf(s, x, y, angle, length, width, fill, bend=0.0, sw=5, vein=None, notches=0, steps=None):
    """A long pointed leaf (palm frond, reed) along a curve; notches cut V-shaped gaps in
    its edges, as cartoon palm fronds have."""
    steps = steps or (16 if notches else 10)
    cp = curve_points(x, y, angle, length, bend, steps)
    cuts = {round(steps * f) for f in (0.31, 0.5, 0.69, 0.88)} if notches else set()
    left, right = [], []
    for i, (px, py, tx, ty) in enumerate(cp[1:-1], start=1):
        t = i / steps
        w = width * math.sin(math.pi * min(1.0, 0.12 + t * 0.9)) * (1 - 0.35 * t)
        for side, bucket in ((1, left), (-1, right)):
            if i in cuts:
                bucket.append((px - ty * w * 0.3 * side - tx * 6, py + tx * w * 0.3 * side - ty * 6))
            bucket.append((px - ty * w * side, py + tx * w * side))
    d = f"M{n(x)},{n(y)} L" + " L".join(f"{n(px)},{n(py)}" for px, py in left)
    d += f" L{n(cp[-1][0])},{n(cp[-1][1])} L" + " L".join(f"{n(px)},{n(py)}" for px, py in reversed(right)) + "Z"
    s.path(d, fill=fill, stroke=OUT, sw=sw)
    if vein:
        s.line("M" + " ".join(f"{n(p[0])},{n(p[1])}" for p in cp[:-2:2]), vein, 3, 0.6)


def palm(s, x, base, height, lean, fill, sw=6, coconuts=True):
    """A leaning palm tree: a segmented trunk and a crown of drooping fronds."""
    top = (x + lean, base - height)
    ctrl = (x + lean * 0.1, base - height * 0.55)
    d = (f"M{n(x - 22)},{n(base)} Q{n(ctrl[0] - 18)},{n(ctrl[1])} {n(top[0] - 11)},{n(top[1])} "
         f"L{n(top[0] + 11)},{n(top[1])} Q{n(ctrl[0] + 18)},{n(ctrl[1])} {n(x + 22)},{n(base)}Z")
    s.path(d, fill=OUT, fill_opacity=0.22, transform="translate(10,8)")
    s.path(d, fill=s.linear([(0, "#e0a870"), (1, "#9a6638")], x - 30, 0, x + 30, 0), stroke=OUT, sw=sw)
    rings = []
    for i in range(1, 9):
        t = i / 9
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * ctrl[0] + t * t * top[0]
        py = (1 - t) ** 2 * base + 2 * (1 - t) * t * ctrl[1] + t * t * top[1]
        hw = 20 - 9 * t
        rings.append(f"M{n(px - hw)},{n(py - 4)} Q{n(px)},{n(py + 6)} {n(px + hw)},{n(py - 4)}")
    s.line("".join(rings), "#7a4a22", 4, 0.7)
    for ang, ln, bend in ((-172, 230, -110), (-140, 210, -90), (-105, 160, -40), (-70, 190, 60),
                          (-35, 230, 100), (0, 200, 110), (150, 170, -90)):
        leaf(s, top[0], top[1], ang, ln, 30, fill, bend=bend, sw=5, vein="#2a7a3a", notches=1)
    if coconuts:
        for cx, cy in ((-12, 12), (12, 14), (0, 26)):
            s.el("circle", cx=n(top[0] + cx), cy=n(top[1] + cy), r=13, fill=s.ball("#c08a5a", "#8a5a32", "#5a3418"),
                 stroke=OUT, stroke_width=4)
