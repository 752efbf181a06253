"""Speaks the caller's lines and the mascot's two sounds with festival, then tidies them.

Usage: voice.py ASSET_AUDIO_DIR WORK_DIR

Sources beside this file: lines.tsv (path, style, words) and phrases.txt (the nicknames);
the numbers 1-75 need no source. One festival run speaks everything; sox then trims the
silence, warms and levels each clip, adds a little hall and writes mono ogg.
"""

import concurrent.futures
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = "22050"
QUALITY = "3"
VOICE = "voice_cmu_us_slt_arctic_hts"

# style -> (speech rate for the synthesiser (below 1 is slower), sox effects on the dry
# speech, peak dBFS, longest length in seconds or None).
HALL = ("pad", "0", "0.3", "reverb", "22", "60", "40", "100", "0", "-9")
WARM = ("highpass", "70", "bass", "+2", "220", "equalizer", "3200", "1q", "+1.5")
STYLES = {
    "letter": (0.72, WARM, -3.0, 0.8),
    "number": (0.95, WARM, -3.0, 1.2),
    "phrase": (0.98, WARM, -3.0, 2.5),
    "caller": (0.95, WARM, -3.0, 2.5),
    "cheer": (0.9, (*WARM, "pitch", "200"), -3.0, 1.2),
    "mascot_happy": (0.85, ("pitch", "600", "highpass", "150"), -7.0, 1.0),
    "mascot_sad": (0.6, ("pitch", "500", "bend", "0.05,-250,0.45", "highpass", "150"), -7.0,
                   1.3),
}
# Room left for the hall's tail when a clip has to be sped up to fit its longest length.
TAIL = 0.22


def read_lines():
    """[(asset path, style, words)] for every clip."""
    out = []
    with open(os.path.join(HERE, "lines.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                path, style, words = line.rstrip("\n").split("\t")
                out.append((path, style, words))
    for n in range(1, 76):
        out.append((f"Bingo/Numbers/{n}", "number", f"{n}."))
    phrases = {}
    with open(os.path.join(HERE, "phrases.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                n, words = line.rstrip("\n").split("\t")
                phrases[int(n)] = words
    if sorted(phrases) != list(range(1, 76)):
        raise SystemExit("phrases.txt needs exactly one nickname for each of 1..75")
    for n in range(1, 76):
        out.append((f"Bingo/Phrases/phrase_{n}", "phrase", phrases[n]))
    return out


def stem(path):
    return path.replace("/", "_").replace(" ", "_")


def speak(lines, work):
    # Utterance does not evaluate its arguments, so each line carries its words literally.
    script = [f"({VOICE})", "(set! base_params hts_engine_params)"]
    for path, style, words in lines:
        if '"' in words or "\\" in words:
            raise SystemExit(f"{path}: words may not hold quotes or backslashes")
        rate = STYLES[style][0]
        wav = os.path.join(work, f"{stem(path)}.raw.wav")
        script.append(f'(set! hts_engine_params (append base_params (list (list "-r" {rate}))))')
        script.append(f'(utt.save.wave (utt.synth (Utterance Text "{words}")) "{wav}" \'riff)')
    scm = os.path.join(work, "speak.scm")
    with open(scm, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    subprocess.run(["festival", "--batch", scm], check=True)


def sox(*args):
    subprocess.run(["sox", "-R", "-V1", *args], check=True)


def seconds(path):
    return float(subprocess.run(["soxi", "-D", path], check=True, capture_output=True,
                                text=True).stdout)


def tidy(path, style, work, out_dir):
    _, effects, peak, longest = STYLES[style]
    raw = os.path.join(work, f"{stem(path)}.raw.wav")
    dry = os.path.join(work, f"{stem(path)}.dry.wav")
    # Trim the synthesiser's silence at both ends before anything measures the length.
    sox(raw, "-r", RATE, "-c", "1", "-b", "32", "-e", "floating-point", dry,
        "silence", "1", "0.01", "-50d", "reverse", "silence", "1", "0.01", "-50d", "reverse",
        *effects)
    fx = []
    length = seconds(dry)
    if longest is not None and length > longest - TAIL:
        fx = ["tempo", "-s", f"{length / (longest - TAIL):.3f}"]
    out = os.path.join(out_dir, f"{path}.ogg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    wet = os.path.join(work, f"{stem(path)}.wet.wav")
    sox(dry, wet, *fx, *HALL, "reverse", "silence", "1", "0.005", "-62d", "reverse")
    # A short fade so the cut end of the hall's tail never clicks.
    sox(wet, "-C", QUALITY, out, "fade", "0", f"{seconds(wet)}", "0.03", "norm", f"{peak}")
    return path, length


def main():
    out_dir, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    lines = read_lines()
    speak(lines, work)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        jobs = [pool.submit(tidy, path, style, work, out_dir) for path, style, _ in lines]
        for job in jobs:
            job.result()
    print(f"{len(lines)} voice clips")


if __name__ == "__main__":
    main()
