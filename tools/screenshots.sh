#!/usr/bin/env bash
# Renders the screenshots under docs/screenshots/ from the headless game, in the three
# screen shapes the game lays out for (full, crop, compact).
set -euo pipefail
cd "$(dirname "$0")/.."
game=${BINGO_GAME:-build/release/src/app/bingo}
if [ ! -x "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target bingo
fi
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

declare -A devices=([full]=2560x1600@300 [crop]=1920x1080@420 [compact]=2340x1080@420)
for mode in full crop compact; do
  rm -rf "${data:?}"/*
  "$game" --headless --seed 3 --data-dir "$data" --device "${devices[$mode]}" --script - >/dev/null 2>&1 <<SCRIPT
wait 1.6
screenshot $out/splash-$mode.png
SCRIPT
done
echo "screenshots written to $out" >&2
