#!/usr/bin/env bash
# Plays N rounds with the built-in player in a fresh data folder and checks its summary.
# BINGO_SOAK_ROUNDS in the environment replaces N (the test command's long form).
set -euo pipefail
game=$1
rounds=${BINGO_SOAK_ROUNDS:-$2}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
summary=$("$game" --headless --seed 21 --device 2340x1080@420 --data-dir "$data" \
  --autoplay "$rounds" 2>"$data/stderr.txt") || {
  echo "$summary"
  tail -20 "$data/stderr.txt" >&2
  exit 1
}
echo "$summary"
grep -q "\"rounds\":$rounds," <<<"$summary"
grep -q '"errors":\[\]' <<<"$summary"
