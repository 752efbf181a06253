#!/usr/bin/env bash
# The real binary, headless, on its data folder: a second copy on a folder in use and a
# folder that cannot be used are refused at start with exit status 2 and a message; a
# killed copy leaves no lock behind.
set -euo pipefail
game=$1
work=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the game headless with a one-line script; says "status|stdout|stderr".
refused() {
  local out err status=0
  echo quit | "$game" --headless "$@" --script - >"$work/out" 2>"$work/err" || status=$?
  echo "$status|$(cat "$work/out")|$(cat "$work/err")"
}

expect_refusal() {  # what-it-must-say, then the game's arguments
  local says=$1
  shift
  local got
  got=$(refused "$@")
  [[ $got == 2\|* ]] || fail "$* exited ${got%%|*}, not 2: $got"
  [[ $got == *"$says"* ]] || fail "$* did not say \"$says\": $got"
}

expect_refusal 'needs a folder' --data-dir ''
expect_refusal 'is not a folder' --data-dir /dev/null
ln -s "$work/nowhere" "$work/dangling"
expect_refusal 'does not exist' --data-dir "$work/dangling"

# A first copy holds the folder while it waits for its script: its answer to a first
# command (read through a pipe, so nothing sleeps) says it is up.
mkfifo "$work/in" "$work/first"
"$game" --headless --data-dir "$work/data" --script - <"$work/in" >"$work/first" 2>/dev/null &
first=$!
exec 3>"$work/in" 4<"$work/first"
echo state >&3
read -r -t 30 answer <&4 || fail "the first copy did not answer"
[[ $answer == *'"scene"'* ]] || fail "the first copy said: $answer"
expect_refusal 'already running' --data-dir "$work/data"
# The second copy wrote nothing into the first one's folder.
[ ! -e "$work/data/ud.dat.tmp" ] || fail "the refused copy touched the folder"

# Killed, the first copy leaves the folder free.
kill -9 "$first"
wait "$first" 2>/dev/null || true
first=
exec 3>&- 4<&-
got=$(refused --data-dir "$work/data")
[[ $got == 0\|* ]] || fail "after a kill the folder stayed locked: $got"
echo "data folder checks passed"
