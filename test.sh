#!/usr/bin/env bash
# Builds and runs every test: formatting, unit tests and end-to-end scripts, then the
# same tests again in the AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/check-format.sh

echo "== debug build and tests" >&2
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev

echo "== sanitizer build and tests" >&2
cmake --preset asan >/dev/null
cmake --build --preset asan
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --preset asan
