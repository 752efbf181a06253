#!/usr/bin/env bash
# Builds and runs every test, and prints each stage's time:
#   formatting;
#   the optimised build (preset ci, gcc): unit tests, end-to-end scripts, the 200-round
#   soak, warnings as errors;
#   the sanitizer build (preset fuzz, clang): AddressSanitizer, UndefinedBehaviorSanitizer
#   and fuzzing coverage in every library; the same tests with a 20-round soak, then
#   each fuzz target for a few seconds on its committed corpus (past findings first).
# Tests run in parallel, one per core.
#
#   ./test.sh --long    (or BINGO_TEST_LONG=1) a 1000-round soak, 200 rounds under the
#                       sanitizers and five minutes per fuzz target
set -euo pipefail
cd "$(dirname "$0")"

long=${BINGO_TEST_LONG:-0}
for arg in "$@"; do
  case "$arg" in
    --long) long=1 ;;
    *)
      echo "usage: $0 [--long]" >&2
      exit 2
      ;;
  esac
done
jobs=$(nproc)
if [ "$long" = 1 ]; then
  soak_rounds=1000 sanitizer_soak_rounds=200 fuzz_seconds=300
else
  # Empty: the soaks' configured lengths.
  soak_rounds="" sanitizer_soak_rounds="" fuzz_seconds=10
fi

stage_times=()
report() {
  [ ${#stage_times[@]} -eq 0 ] && return
  echo "== stage times ($jobs cores)" >&2
  printf '   %s\n' "${stage_times[@]}" >&2
}
trap report EXIT
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name" >&2
  "$@"
  local took=$((SECONDS - start))
  stage_times+=("$(printf '%-18s %5d s' "$name" "$took")")
  echo "== $name: $took s" >&2
}

sanitizer_env=(
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
)

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

fuzz_runs() {
  find fuzz/corpus -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort |
    env "${sanitizer_env[@]}" xargs -P "$jobs" -I{} tools/fuzz-run.sh {} "$fuzz_seconds"
}

stage "dependencies" tools/install-deps.sh
stage "format" tools/check-format.sh

stage "ci build" build ci
stage "ci tests" env ${soak_rounds:+BINGO_SOAK_ROUNDS=$soak_rounds} \
  ctest --preset ci -j "$jobs"

stage "sanitizer build" build fuzz
stage "sanitizer tests" env "${sanitizer_env[@]}" \
  ${sanitizer_soak_rounds:+BINGO_SOAK_ROUNDS=$sanitizer_soak_rounds} \
  ctest --preset fuzz -j "$jobs"
stage "fuzz runs" fuzz_runs
