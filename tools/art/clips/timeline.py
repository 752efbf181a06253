"""Writing clip files: movies of parts keyed on one timeline, and their labels.

Positions are world units (y up), rotations degrees counter-clockwise. A key names
only what changes; the player carries the rest over from the key before it.
"""

import math
import os

from common.shapes import num

FIELDS = ("x", "y", "sx", "sy", "rot", "alpha")
DEFAULT = {"x": 0.0, "y": 0.0, "sx": 1.0, "sy": 1.0, "rot": 0.0, "alpha": 1.0}


def ease_value(name, t):
    """The engine's curves, for splitting a segment at a loop's seam."""
    t = max(0.0, min(1.0, t))
    if name == "easeOutQuad":
        return 1 - (1 - t) * (1 - t)
    if name == "easeInSine":
        return 1 - math.cos(t * math.pi / 2)
    if name == "easeInOutCubic":
        return 4 * t * t * t if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2
    return t


class Layer:
    def __init__(self, name, sprite, parent=None, **rest):
        self.name, self.sprite, self.parent = name, sprite, parent
        self.rest = dict(DEFAULT)
        self.rest.update(rest)
        self.given = set(rest)
        self.keys = {}  # frame -> (full pose, ease)

    def pose_before(self, frame):
        frames = [f for f in self.keys if f <= frame]
        return dict(self.keys[max(frames)][0]) if frames else dict(self.rest)

    def key(self, frame, ease=None, **pose):
        full = self.pose_before(frame)
        full.update(pose)
        self.keys[int(frame)] = (full, ease)
        return self

    def hold(self, frame):
        """A key repeating the pose so far: the part stands still up to here."""
        return self.key(frame)

    def cycle(self, start, period, offset, steps):
        """A looping motion: steps [(t, pose, ease)] from t=0 to t=period (the first and
        last pose equal), shifted by a whole number of frames within the loop
        start..start+period. The segment across the loop's seam is sampled frame by frame."""

        def pose_at(u):
            for (t0, p0, e0), (t1, p1, _) in zip(steps, steps[1:]):
                if t0 <= u <= t1:
                    w = ease_value(e0, (u - t0) / (t1 - t0)) if t1 > t0 else 1.0
                    return {k: p0[k] + (p1[k] - p0[k]) * w for k in p0}
            raise ValueError("time outside the cycle")

        keys = {}
        for (t0, p0, e0), (t1, p1, _) in zip(steps, steps[1:]):
            s0 = (t0 + offset) % period
            s1 = s0 + (t1 - t0)
            if s1 <= period:
                keys[s0] = (p0, e0)
                keys.setdefault(s1 % period, (p1, None))
                continue
            if e0 in (None, "linear"):
                keys[s0] = (p0, "linear")
                keys[0] = (pose_at(t0 + period - s0), "linear")
                keys.setdefault(s1 - period, (p1, None))
                continue
            for s in list(range(s0, s1, 2)) + [period, s1]:
                keys[s % period if s != s1 else s1 - period] = (pose_at(t0 + (s - s0)), "linear")
        keys[period] = (keys[0][0], None)
        for s in sorted(keys):
            pose, ease = keys[s]
            self.key(start + s, ease=ease if s < period else None, **pose)
        return self

    def xml(self):
        a = ['name="%s"' % self.name]
        if self.sprite:
            a.append('sprite="%s"' % self.sprite)
        if self.parent:
            a.append('parent="%s"' % self.parent)
        for f in FIELDS:
            if f in self.given and self.rest[f] != DEFAULT[f]:
                a.append('%s="%s"' % (f, num3(self.rest[f])))
        if not self.keys:
            return "    <part %s/>" % " ".join(a)
        lines = ["    <part %s>" % " ".join(a)]
        prev = dict(self.rest)
        for frame in sorted(self.keys):
            pose, ease = self.keys[frame]
            attrs = ['frame="%d"' % frame]
            for f in FIELDS:
                if frame == min(self.keys) or abs(pose[f] - prev[f]) > 1e-6:
                    if frame == min(self.keys) and abs(pose[f] - self.rest[f]) < 1e-6:
                        continue
                    attrs.append('%s="%s"' % (f, num3(pose[f])))
            if ease and ease != "linear":
                attrs.append('ease="%s"' % ease)
            lines.append("      <key %s/>" % " ".join(attrs))
            prev = pose
        lines.append("    </part>")
        return "\n".join(lines)


def num3(v):
    s = "%.3f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Movie:
    def __init__(self, linkage):
        self.linkage = linkage
        self.parts = []
        self.labels = []

    def part(self, name, sprite=None, parent=None, **rest):
        p = Layer(name, name if sprite is None else sprite, parent, **rest)
        self.parts.append(p)
        return p

    def label(self, name, start, end, ending):
        assert ending in ("loop", "stop")
        self.labels.append((name, start, end, ending))

    def xml(self):
        lines = ['  <movie linkage="%s">' % self.linkage]
        lines += [p.xml() for p in self.parts]
        for name, a, b, ending in self.labels:
            lines.append('    <label name="%s" from="%d" to="%d" end="%s"/>' % (name, a, b, ending))
        lines.append("  </movie>")
        return "\n".join(lines)


class Clip:
    """One clip file and the SVG parts beside it: Animations/<name>.swf/."""

    def __init__(self, name, fps=30):
        self.name, self.fps = name, fps
        self.movies = []
        self.sprites = {}

    def movie(self, linkage):
        m = Movie(linkage)
        self.movies.append(m)
        return m

    def sprite(self, name, svg):
        self.sprites[name] = svg

    def write(self, root):
        folder = os.path.join(root, self.name + ".swf")
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            if old.endswith(".svg") or old.endswith(".xml"):
                os.remove(os.path.join(folder, old))
        used = {p.sprite for m in self.movies for p in m.parts if p.sprite}
        missing = used - set(self.sprites)
        if missing:
            raise ValueError("%s: parts without a picture: %s" % (self.name, sorted(missing)))
        for name, svg in sorted(self.sprites.items()):
            if name in used:
                with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
                    f.write(svg.text())
        body = "\n".join(m.xml() for m in self.movies)
        with open(os.path.join(folder, self.name + ".xml"), "w", encoding="utf-8") as f:
            f.write('<clip fps="%s">\n%s\n</clip>\n' % (num(self.fps), body))
