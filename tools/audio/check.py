"""Checks the generated sounds: every clip the game asks for exists, has a sensible length
and level, voices are neither silent nor cut short, and music loops without a click.

Usage: check.py ASSET_AUDIO_DIR      (exit status 1 when a check fails)
"""

import array
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "voice"))
import voice  # noqa: E402

MUSIC = ["Music/MainTheme"] + [f"Music/theme_{n}" for n in (*range(1, 10), 101)]
EFFECTS = [f"SFX/{n}" for n in (
    "lose", "swipe", "bubble", "bonus_ticket", "coin", "ticket", "crateTicket",
    "stars_resultscreen", "crate", "energy_full", "bonusDialog", "newLeveDialog", "spinSound",
    "reelStop", "spinWin", "wheelOfFortune")] + ["Bingo/FX/stumpFX", "Bingo/FX/selectedTile"]
MASCOT = ["SFX/zibboHappy", "SFX/cry voice"]
CALLER = ([f"Bingo/Balls/ball_{n}" for n in range(1, 6)]
          + [f"Bingo/Numbers/{n}" for n in range(1, 76)]
          + [f"Bingo/Phrases/phrase_{n}" for n in range(1, 76)]
          + ["Bingo/Phrases/bingo", "Bingo/Phrases/badBingo", "Announces/readyAnnounce",
             "Announces/goAnnounce", "Announces/roundOverAnnounce"]
          + [f"SFX/12 bingo/{n} user" for n in range(1, 8)])
LONGEST = {"Bingo/Balls/": 0.8, "Bingo/Numbers/": 1.2, "Bingo/Phrases/phrase_": 2.5}


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def measure(path):
    st = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True,
                        check=True).stderr
    v = {}
    for line in st.splitlines():
        if ":" not in line:
            continue
        k, rest = line.split(":", 1)
        try:
            v[k.strip()] = float(rest.split()[0])
        except (ValueError, IndexError):
            pass
    peak = max(v["Maximum amplitude"], -v["Minimum amplitude"])
    return v["Length (seconds)"], db(peak), db(v["RMS     amplitude"])


def edge_peaks(path, seconds=0.001):
    """Largest sample in the first and the last few milliseconds."""
    def peak(*trim):
        raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32",
                              "-", "trim", *trim], capture_output=True, check=True).stdout
        a = array.array("f")
        a.frombytes(raw)
        return max((abs(x) for x in a), default=0.0)
    return peak("0", f"{seconds}"), peak(f"-{seconds}")


def syllables(words):
    return max(1, len(re.findall(r"[aeiouy]+", words.lower())))


def main():
    root = sys.argv[1]
    failures = []
    rows = {}
    for group, names in (("music", MUSIC), ("effects", EFFECTS), ("mascot", MASCOT),
                         ("caller", CALLER)):
        for name in names:
            path = os.path.join(root, f"{name}.ogg")
            if not os.path.exists(path):
                failures.append(f"missing {name}.ogg")
                continue
            rows[name] = (group, *measure(path), os.path.getsize(path))

    words = {path: w for path, _, w in voice.read_lines()}
    caller_rms = sorted(r[3] for n, r in rows.items() if r[0] == "caller")
    typical_voice = caller_rms[len(caller_rms) // 2] if caller_rms else -17.0
    for name, (group, length, peak, rms, _) in rows.items():
        if peak > -0.3:
            failures.append(f"{name}: peak {peak:.1f} dBFS clips")
        if rms < -40:
            failures.append(f"{name}: silent (RMS {rms:.1f} dB)")
        if group == "music":
            if not 30 <= length <= 60:
                failures.append(f"{name}: {length:.1f} s, not 30-60 s")
            if not -23 <= rms <= -17:
                failures.append(f"{name}: RMS {rms:.1f} dB, want about -20")
            start, end = edge_peaks(os.path.join(root, f"{name}.ogg"))
            if start > 0.05 or end > 0.05:
                failures.append(f"{name}: loop edges {start:.3f} / {end:.3f}, want near zero")
        elif group in ("effects", "mascot"):
            if peak > -3.0 or rms > typical_voice:
                failures.append(f"{name}: louder than the caller (peak {peak:.1f}, "
                                f"RMS {rms:.1f})")
        else:
            if not -4.0 <= peak <= -2.0:
                failures.append(f"{name}: peak {peak:.1f} dBFS, want about -3")
            for prefix, most in LONGEST.items():
                if name.startswith(prefix) and length > most:
                    failures.append(f"{name}: {length:.2f} s, longer than {most} s")
            # Slow speech runs about five syllables a second; far less time means a cut clip.
            least = 0.09 * syllables(words[name])
            if length < least:
                failures.append(f"{name}: {length:.2f} s is short for {words[name]!r}")

    for group in ("music", "effects", "mascot", "caller"):
        items = sorted((r[1], n) for n, r in rows.items() if r[0] == group)
        if not items:
            continue
        peaks = [rows[n][2] for _, n in items]
        rmss = [rows[n][3] for _, n in items]
        size = sum(rows[n][4] for _, n in items)
        print(f"{group}: {len(items)} files, {size / 1024:.0f} KiB, peak {min(peaks):.1f} to "
              f"{max(peaks):.1f} dBFS, RMS {min(rmss):.1f} to {max(rmss):.1f} dB")
        print("  shortest: " + ", ".join(f"{n} {s:.2f}s" for s, n in items[:3]))
        print("  longest:  " + ", ".join(f"{n} {s:.2f}s" for s, n in items[-3:]))
    total = sum(r[4] for r in rows.values())
    print(f"total: {len(rows)} files, {total / 1024 / 1024:.2f} MiB")
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
