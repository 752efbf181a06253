#!/usr/bin/env bash
# Runs one fuzz target of the fuzz build for a while on its committed corpus, the inputs
# of past findings (fuzz/regressions/NAME) first. New inputs go to a scratch folder, not
# into the corpus. On a finding it prints the report and where the input was kept:
# copy that file into fuzz/regressions/NAME/ with the fix, so every build replays it.
#   tools/fuzz-run.sh NAME [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
seconds=${2:-10}
binary=build/fuzz/fuzz/${name}_fuzz
work=build/fuzz/runs/$name
[ -x "$binary" ] || { echo "fuzz $name: no $binary (cmake --build --preset fuzz)" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/new" "$work/findings"
inputs=(fuzz/corpus/"$name")
[ -d fuzz/regressions/"$name" ] && inputs+=(fuzz/regressions/"$name")
if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/findings/" "$work/new" "${inputs[@]}" >"$work/log.txt" 2>&1; then
  tail -60 "$work/log.txt" >&2
  echo "fuzz $name: a finding, kept in $(ls -d "$work"/findings/* 2>/dev/null | head -1)" >&2
  exit 255  # stops xargs at once
fi
echo "fuzz $name: $(grep -Eo 'DONE +cov: [0-9]+' "$work/log.txt" | grep -Eo '[0-9]+$') edges," \
  "$(grep -Eo '^#[0-9]+' "$work/log.txt" | tail -1 | tr -d '#') runs in ${seconds} s" >&2
