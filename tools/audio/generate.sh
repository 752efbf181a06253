#!/usr/bin/env bash
# Regenerates every sound in assets/Audio from the text sources beside this script, then
# checks the result. A developer tool: the game ships the generated .ogg files, so neither
# its build nor its install needs anything installed here.
# Usage: tools/audio/generate.sh [music] [sfx] [voice]   (no argument: all three)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "$here/../.." && pwd)/assets/Audio"

packages=(sox libsox-fmt-base fluidsynth fluid-soundfont-gm festival festvox-us-slt-hts python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq >&2
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(music sfx voice)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The scripts are run, never installed: keep __pycache__ out of the tree.
export PYTHONDONTWRITEBYTECODE=1
for kind in "${kinds[@]}"; do
  case "$kind" in
    music) python3 "$here/music/render.py" "$out/Music" "$work/music" ;;
    sfx) python3 "$here/sfx.py" "$out" "$work/sfx" ;;
    voice) python3 "$here/voice/voice.py" "$out" "$work/voice" ;;
    *) echo "unknown kind: $kind (music, sfx or voice)" >&2; exit 2 ;;
  esac
done
python3 "$here/check.py" "$out"
