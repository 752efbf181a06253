#!/usr/bin/env bash
# Regenerates every generated asset: the sprites, room backgrounds, room buttons and clips
# (tools/art), then the sounds (tools/audio, some 40 seconds; it installs the sound tools it
# needs). The results are committed, so the game never needs these scripts.
# Usage: tools/art/generate-all.sh [--art-only] [--out DIR]
#   --art-only  skip the sounds
#   --out DIR   write the art into DIR (laid out like assets/) instead of assets/; implies
#               --art-only (tools/art/check_generated.py compares such a copy with the committed one)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
audio=1
while [ $# -gt 0 ]; do
  case "$1" in
    --art-only) audio=0 ;;
    --out) export ART_OUT="$2"; audio=0; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
# The scripts are run, never installed: keep __pycache__ out of the tree.
export PYTHONDONTWRITEBYTECODE=1
for generator in ui/build_sprites.py themes/make_themes.py rooms/make_rooms.py clips/make_clips.py; do
  python3 "$here/$generator" >/dev/null
done
if [ "$audio" = 1 ]; then
  "$here/../audio/generate.sh"
fi
