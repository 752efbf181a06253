"""Synthesises the game's sound effects with sox.

Usage: sfx.py ASSET_AUDIO_DIR WORK_DIR [name ...]

Each effect is a list of layers laid at an offset in seconds and mixed; the mix is levelled to
its peak (effects sit below the caller's -3 dBFS) and written as mono ogg.
"""

import os
import subprocess
import sys

RATE = 44100
QUALITY = "3"


class Effect:
    def __init__(self, work, name):
        self.stem = name.replace("/", "_").replace(" ", "_")
        self.work = work
        self.name = name
        self.layers = []

    def layer(self, at, length, *synth, fx=()):
        """One sox synth voice: synth args after the length (e.g. 'sine', '880'), then fx."""
        path = os.path.join(self.work, f"{self.stem}.{len(self.layers)}.wav")
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point", path,
            "synth", f"{length}", *synth, *fx, "pad", f"{at}")
        self.layers.append(path)
        return self

    def note(self, at, freq, length, wave="sine", gain=0.0, attack=0.004, fx=()):
        """A struck tone that dies away over its length."""
        decay = max(0.001, length - attack)
        return self.layer(at, length, wave, f"{freq}",
                          fx=("fade", "l", f"{attack}", f"{length}", f"{decay}", "gain",
                              f"{gain}", *fx))

    def render(self, out, peak_db, fx=()):
        mix = os.path.join(self.work, f"{self.stem}.mix.wav")
        if len(self.layers) == 1:
            sox(self.layers[0], mix, *fx)
        else:
            args = []
            for p in self.layers:
                args += ["-v", "1", p]
            sox("-m", *args, mix, *fx)
        sox(mix, "-C", QUALITY, out, "norm", f"{peak_db}")


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *args], check=True)


def chime(e, at, freqs, step, length, gain=0.0, wave="sine"):
    """A quick run of bell-like notes, each with a soft octave overtone."""
    for i, f in enumerate(freqs):
        e.note(at + i * step, f, length, wave, gain)
        e.note(at + i * step, f * 2, length * 0.6, "sine", gain - 12)
    return e


def brass(e, at, freq, length, gain=0.0):
    """A bright, round horn note: saw, a square an octave down and a sine, softened."""
    fx = ("lowpass", "2200", "lowpass", "3000", "fade", "q", "0.02", f"{length}",
          f"{min(0.12, length / 2)}", "gain", f"{gain}")
    e.layer(at, length, "sawtooth", f"{freq}", fx=fx)
    e.layer(at, length, "square", f"{freq / 2}", fx=(*fx[:-1], f"{gain - 8}"))
    e.layer(at, length, "sine", f"{freq}", fx=(*fx[:-1], f"{gain - 4}"))
    return e


def click(e, at, freq=2400, length=0.012, gain=0.0):
    e.layer(at, length, "square", f"{freq}",
            fx=("fade", "l", "0.0005", f"{length}", f"{length - 0.0005}", "lowpass", "5000",
                "gain", f"{gain}"))
    return e


def knock(e, at, gain=0.0):
    e.layer(at, 0.09, "sine", "240:120", fx=("fade", "l", "0.002", "0.09", "0.085", "gain",
                                             f"{gain}"))
    e.layer(at, 0.03, "brownnoise",
            fx=("lowpass", "1800", "fade", "l", "0.001", "0.03", "0.028", "gain", f"{gain - 4}"))
    return e


C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.26, 698.46, 783.99, 880.0, 987.77
C6, E6, G6, A6, B6 = 1046.5, 1318.5, 1568.0, 1760.0, 1975.5
C7, E7, G7 = 2093.0, 2637.0, 3136.0
G4 = 392.0

REVERB_SMALL = ("reverb", "25", "50", "40", "100", "0", "-6", "pad", "0", "0.15")
REVERB_ROOM = ("reverb", "40", "50", "60", "100", "10", "-4", "pad", "0", "0.3")


def build(work):
    """name -> (Effect, peak dBFS, fx on the mix)."""
    fx = {}

    def new(name, peak, *mix_fx):
        e = Effect(work, name)
        fx[name] = (e, peak, mix_fx)
        return e

    # Hints ran out: two soft notes falling away.
    e = new("SFX/lose", -9, "lowpass", "3000", *REVERB_SMALL)
    e.note(0.0, 659.26, 0.16, "triangle")
    e.layer(0.13, 0.34, "triangle", "523:392",
            fx=("fade", "q", "0.005", "0.34", "0.3"))

    # Dialog whoosh: filtered noise that swells and fades, swept by a phaser.
    e = new("SFX/swipe", -10)
    e.layer(0.0, 0.36, "pinknoise",
            fx=("sinc", "600-6000", "phaser", "0.8", "0.74", "3", "0.4", "1.8", "-t",
                "fade", "h", "0.16", "0.36", "0.2"))

    # Prize pops onto a cell: two quick rising pops.
    e = new("SFX/bubble", -8, *REVERB_SMALL)
    e.layer(0.0, 0.09, "sine", "280:1400", fx=("fade", "q", "0.002", "0.09", "0.05"))
    e.layer(0.06, 0.07, "sine", "500:2000", fx=("fade", "q", "0.002", "0.07", "0.04", "gain",
                                                 "-5"))

    # Boost adds a prize: a rising sparkle.
    e = new("SFX/bonus_ticket", -7, *REVERB_ROOM)
    chime(e, 0.0, [E6, G6, B6, E7, G7], 0.055, 0.35, wave="triangle")
    e.layer(0.05, 0.4, "sine", "4000", "sine", "amod", "18",
            fx=("fade", "q", "0.05", "0.4", "0.3", "gain", "-18"))

    # Coin pick-up: the classic two-step bright ding.
    e = new("SFX/coin", -6, *REVERB_SMALL)
    e.note(0.0, B5, 0.08, "square", -10, fx=("lowpass", "6000"))
    e.note(0.0, B5, 0.08, "sine")
    e.note(0.075, E6, 0.42, "square", -10, fx=("lowpass", "6000"))
    e.note(0.075, E6, 0.42, "sine")
    e.note(0.075, E7, 0.25, "sine", -14)

    # Ticket pick-up: a papery rustle and a soft chime.
    e = new("SFX/ticket", -7, *REVERB_SMALL)
    e.layer(0.0, 0.07, "whitenoise",
            fx=("highpass", "2500", "fade", "q", "0.005", "0.07", "0.05", "gain", "-8"))
    chime(e, 0.03, [G6, C7], 0.07, 0.3)

    # Crate pick-up: two wooden knocks, then a chime.
    e = new("SFX/crateTicket", -6, *REVERB_SMALL)
    knock(e, 0.0)
    knock(e, 0.09, -2)
    chime(e, 0.17, [E6, A6], 0.06, 0.3, gain=-3)

    # A star or energy token arrives: a high twinkle.
    e = new("SFX/stars_resultscreen", -7, *REVERB_ROOM)
    for i, f in enumerate([C7, G6, E7, C7, G7]):
        e.note(i * 0.06, f, 0.22, "sine", -i * 1.5)
    e.layer(0.0, 0.45, "sine", "5200", "sine", "amod", "24",
            fx=("fade", "q", "0.02", "0.45", "0.35", "gain", "-20"))

    # A crate opens: the lid creaks, then a little fanfare.
    e = new("SFX/crate", -8, *REVERB_ROOM)
    e.layer(0.0, 0.38, "sawtooth", "85:150",
            fx=("tremolo", "28", "80", "lowpass", "1400", "fade", "q", "0.05", "0.38", "0.08",
                "gain", "-6"))
    brass(e, 0.38, C5, 0.11)
    brass(e, 0.49, E5, 0.11)
    brass(e, 0.60, G5, 0.11)
    for f in (C5, E5, G5, C6):
        brass(e, 0.71, f, 0.55, -4)
    chime(e, 0.71, [C7, E7], 0.05, 0.4, gain=-12)

    # Energy bar full: a rising zap that lands on a ping.
    e = new("SFX/energy_full", -7, *REVERB_SMALL)
    e.layer(0.0, 0.42, "sawtooth", "180:1800",
            fx=("tremolo", "32", "60", "lowpass", "4500", "fade", "q", "0.02", "0.42", "0.06",
                "gain", "-4"))
    e.layer(0.0, 0.42, "sine", "360:3600", fx=("fade", "q", "0.02", "0.42", "0.06", "gain",
                                                "-6"))
    chime(e, 0.4, [C7, G7], 0.04, 0.35, gain=-2)

    # Daily bonus dialog: a short fanfare.
    e = new("SFX/bonusDialog", -9, *REVERB_ROOM)
    brass(e, 0.0, G4, 0.12)
    brass(e, 0.13, C5, 0.12)
    for f in (C5, E5, G5):
        brass(e, 0.26, f, 0.6, -3)
    chime(e, 0.26, [G6, C7, E7], 0.05, 0.45, gain=-10)

    # Level up: a triumphant fanfare of about two seconds.
    e = new("SFX/newLeveDialog", -10, *REVERB_ROOM)
    for at, f in [(0.0, G4), (0.13, C5), (0.26, E5), (0.39, G5)]:
        brass(e, at, f, 0.12)
    brass(e, 0.52, E5, 0.12)
    for f in (G4, C5, E5, G5, C6):
        brass(e, 0.65, f, 1.2, -4)
    chime(e, 0.65, [C7, E7, G7, C7 * 2], 0.07, 0.8, gain=-10)
    e.layer(0.65, 1.3, "sine", "5000", "sine", "amod", "16",
            fx=("fade", "q", "0.1", "1.3", "1.0", "gain", "-22"))

    # Slot reels spinning: an even rattle of clicks, exactly 2 s so it loops without a seam.
    e = new("SFX/spinSound", -10)
    for i in range(40):
        click(e, i * 0.05, 2200 if i % 2 == 0 else 1700, 0.012, 0 if i % 4 == 0 else -3)
        e.layer(i * 0.05, 0.03, "sine", "300:200",
                fx=("fade", "l", "0.001", "0.03", "0.028", "gain", "-10"))
    e.layer(1.99, 0.01, "sine", "100", fx=("gain", "-120"))

    # A reel stops: a low clunk with a metal tick.
    e = new("SFX/reelStop", -7, *REVERB_SMALL)
    e.layer(0.0, 0.16, "sine", "150:55", fx=("fade", "l", "0.002", "0.16", "0.15"))
    e.layer(0.0, 0.04, "brownnoise",
            fx=("lowpass", "900", "fade", "l", "0.001", "0.04", "0.038", "gain", "-3"))
    click(e, 0.0, 3200, 0.01, -8)

    # Slot win: a bright jingle.
    e = new("SFX/spinWin", -6, *REVERB_ROOM)
    chime(e, 0.0, [C6, E6, G6, C7], 0.07, 0.3, wave="triangle")
    chime(e, 0.32, [E7, C7, E7, G7], 0.1, 0.35, gain=-2)
    for f in (C6, E6, G6):
        e.note(0.72, f, 0.6, "triangle", -6)

    # Wheel of fortune: ticks that slow down over about four seconds.
    e = new("SFX/wheelOfFortune", -9, *REVERB_SMALL)
    t, gap = 0.0, 0.05
    while t < 3.9:
        click(e, t, 2600, 0.008)
        e.layer(t, 0.025, "sine", "900:500", fx=("fade", "l", "0.001", "0.025", "0.023",
                                                  "gain", "-6"))
        t += gap
        gap *= 1.075

    # Right daub: a satisfying rubber-stamp thump.
    e = new("Bingo/FX/stumpFX", -6, *REVERB_SMALL)
    e.layer(0.0, 0.2, "sine", "170:45", fx=("fade", "l", "0.002", "0.2", "0.19"))
    e.layer(0.0, 0.06, "brownnoise",
            fx=("lowpass", "700", "fade", "l", "0.001", "0.06", "0.058", "gain", "-2"))
    e.layer(0.0, 0.012, "whitenoise",
            fx=("lowpass", "4000", "fade", "l", "0.0005", "0.012", "0.011", "gain", "-10"))

    # Wrong daub: a dull, soft buzz.
    e = new("Bingo/FX/selectedTile", -16, "lowpass", "700")
    e.layer(0.0, 0.13, "square", "118", fx=("fade", "q", "0.005", "0.13", "0.07"))
    e.layer(0.0, 0.13, "square", "124", fx=("fade", "q", "0.005", "0.13", "0.07"))

    return fx


def main():
    out_dir, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    effects = build(work)
    names = sys.argv[3:] or list(effects)
    for name in names:
        e, peak, mix_fx = effects[name]
        out = os.path.join(out_dir, f"{name}.ogg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        e.render(out, peak, mix_fx)
        print(f"{name}.ogg")


if __name__ == "__main__":
    main()
