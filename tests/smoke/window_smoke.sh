#!/usr/bin/env bash
# Starts the real window back end on a virtual X display and takes a screenshot of the
# splash screen through the script interface.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/script.txt" <<SCRIPT
wait 1.5
screenshot $work/window.png
state
quit
SCRIPT
xvfb-run -a -s "-screen 0 1280x720x24" \
  env SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --script "$work/script.txt" \
  >"$work/out.txt" 2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
grep -q '"scene":"SplashScene"' "$work/out.txt" || { cat "$work/out.txt" "$work/err.txt" >&2; exit 1; }
# A real frame: a PNG of the window's size with more than a flat colour in it.
size=$(stat -c %s "$work/window.png")
[ "$size" -gt 20000 ] || { echo "screenshot too small: $size bytes" >&2; exit 1; }
echo "window screenshot: $size bytes"
