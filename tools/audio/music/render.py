"""Renders the room themes: score -> MIDI -> fluidsynth -> seamless loop -> ogg.

Usage: render.py OUT_DIR WORK_DIR [theme ...]   (default: every theme in themes/)
"""

import importlib
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

RENDER_RATE = 44100
RATE = 22050
TARGET_RMS_DB = -20.0
PEAK_CEILING_DB = -1.5
QUALITY = "2"
EDGE_FADE = 0.005

# Output name -> module in themes/.
THEMES = {
    "MainTheme": "lobby",
    "theme_1": "farm",
    "theme_2": "dino",
    "theme_3": "fairy",
    "theme_4": "pirate",
    "theme_5": "water",
    "theme_6": "snow",
    "theme_7": "canyon",
    "theme_8": "japan",
    "theme_9": "circus",
    "theme_101": "mancha",
}

SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"]


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *args], check=True)


def stats(path):
    out = subprocess.run(["sox", "-R", path, "-n", "stat"], check=True, capture_output=True,
                         text=True).stderr
    values = {}
    for line in out.splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                values[k.strip()] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    return values


def render(name, module, out_dir, work):
    song = importlib.import_module(f"themes.{module}").build()
    mid = os.path.join(work, f"{name}.mid")
    synth = os.path.join(work, f"{name}.synth.wav")
    raw = os.path.join(work, f"{name}.raw.wav")
    head = os.path.join(work, f"{name}.head.wav")
    tail = os.path.join(work, f"{name}.tail.wav")
    loop = os.path.join(work, f"{name}.loop.wav")
    song.write(mid)
    font = next(f for f in SOUNDFONTS if os.path.exists(f))
    subprocess.run(["fluidsynth", "-ni", "-q", "-C", "0", "-g", "0.5", "-r", str(RENDER_RATE),
                    "-O", "float", "-T", "wav", "-F", synth, font, mid], check=True,
                   stdout=subprocess.DEVNULL)
    sox(synth, "-b", "32", "-e", "floating-point", raw, "rate", "-v", str(RATE))
    # The loop is exactly the score's length; whatever still rings past its end (releases,
    # reverb) is laid over its start, so the wrap from the last bar to the first is seamless.
    samples = round(song.seconds * RATE)
    sox(raw, head, "trim", "0", f"{samples}s")
    sox(raw, tail, "trim", f"{samples}s")
    sox("-m", "-v", "1", head, "-v", "1", tail, loop)
    st = stats(loop)
    gain = TARGET_RMS_DB - 20 * math.log10(st["RMS     amplitude"])
    peak = 20 * math.log10(max(st["Maximum amplitude"], -st["Minimum amplitude"]))
    gain = min(gain, PEAK_CEILING_DB - peak)
    out = os.path.join(out_dir, f"{name}.ogg")
    # A few milliseconds of fade at each end keep the first attack and the last tail from
    # starting or stopping on a non-zero sample.
    sox(loop, "-C", QUALITY, out, "gain", f"{gain:.2f}", "fade", "q", f"{EDGE_FADE}",
        f"{song.seconds}", f"{EDGE_FADE}")
    print(f"{name}: {song.seconds:.1f} s, gain {gain:+.1f} dB")


def main():
    out_dir, work = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    names = sys.argv[3:] or list(THEMES)
    for name in names:
        render(name, THEMES[name], out_dir, work)


if __name__ == "__main__":
    main()
