#!/usr/bin/env bash
# Builds the game (installing what it needs on Debian) and starts it.
# Options are passed to the game, e.g. ./run.sh --device 2340x1080@420
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bingo
exec build/release/src/app/bingo "$@"
