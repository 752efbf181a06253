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
# A fixed folder and clock: the notices show the folder and the time a file was set aside.
data=${TMPDIR:-/tmp}/ZibboBingo-screenshots
rm -rf "$data" && mkdir -p "$data"
trap 'rm -rf "$data"' EXIT

declare -A devices=([full]=2560x1600@300 [crop]=1920x1080@420 [compact]=2340x1080@420)
for mode in full crop compact; do
  rm -rf "${data:?}"/*
  "$game" --headless --seed 3 --data-dir "$data" --device "${devices[$mode]}" --script - >/dev/null 2>&1 <<SCRIPT
wait 1.6
screenshot $out/splash-$mode.png
waitfor menuItem(Clone) 10
wait 1.5
screenshot $out/lobby-$mode.png
tap rightButton
wait 1
tap menuItem(Clone)[1]
wait 1.2
screenshot $out/locked-$mode.png
tap lockedDialog(Clone)/okButton
wait 1
tap leftButton
wait 1
tap menuItem(Clone)[0]
wait 0.5
tap twoTicketButton
wait 1
screenshot $out/selectcards-$mode.png
SCRIPT
  # The daily bonus: the button ready, the dialog paying, the countdown after; then a
  # round's level gain: the level-up dialog and the level-up bonus.
  rm -rf "${data:?}"/*
  "$game" --headless --seed 3 --data-dir "$data" --device "${devices[$mode]}" --script - >/dev/null 2>&1 <<SCRIPT
waitfor menuItem(Clone) 10
wait 1.5
screenshot $out/bonus-ready-$mode.png
tap specialBonusButton
wait 6.6
screenshot $out/bonus-$mode.png
tap bonusDialog(Clone)/okButton
wait 1.5
screenshot $out/bonus-countdown-$mode.png
ledger roundExpCount 30
ledger roundCompleted 1
scene SelectCardsScene
waitfor roundOverDialog(Clone) 10
wait 4
tap roundOverDialog(Clone)/okButton
waitfor newLevel(Clone) 5
wait 2.6
screenshot $out/levelup-$mode.png
tap newLevel(Clone)/okButton
waitfor bonusDialog(Clone) 5
wait 4.6
screenshot $out/levelup-bonus-$mode.png
SCRIPT
  # A round with three cards in the farm: cards, prizes, balls, winners, then the offer
  # of extra balls and the results.
  rm -rf "${data:?}"/*
  "$game" --headless --seed 4 --data-dir "$data" --device "${devices[$mode]}" --videos ready \
    --script - >/dev/null 2>&1 <<SCRIPT
wait 0.5
ledger ticketsCountToPlay 3
wallet totalGames 5
scene GameplayScene
wait 1.3
screenshot $out/gameplay-ready-$mode.png
waitfor ballsController 5
wait 60
screenshot $out/gameplay-$mode.png
waitfor continueGameDialog(Clone) 200
wait 1
screenshot $out/continue-$mode.png
tap cancelButton
waitfor roundOverDialog(Clone) 30
wait 4.3
screenshot $out/results-$mode.png
SCRIPT
  # What a touch shows: two daubs on numbers not called yet (hollow and struck) on the
  # first card, a bingo claimed too early on the second (greyed, with the reason); then
  # the results' round details page with the balls, the daubs and the bad bingo's line.
  rm -rf "${data:?}"/*
  "$game" --headless --seed 4 --data-dir "$data" --device "${devices[$mode]}" \
    --script - >/dev/null 2>&1 <<SCRIPT
wait 0.5
ledger ticketsCountToPlay 3
wallet totalGames 5
scene GameplayScene
waitfor ballsController 5
wait 12
tap ticketController(Clone)/tile0
tap ticketController(Clone)/tile1
tap ticketController(Clone)[1]/bingoButton
wait 1
screenshot $out/feedback-$mode.png
waitfor continueGameDialog(Clone) 300
tap cancelButton
waitfor roundOverDialog(Clone) 30
wait 4.3
tap roundOverDialog(Clone)/detailsButton
wait 1.2
screenshot $out/details-$mode.png
SCRIPT
  # The notices about the saves: a damaged progress file set aside, then a full disk (the
  # save's temporary file is made a link to /dev/full once the game is up).
  rm -rf "${data:?}"/*
  printf 'not a wallet' >"$data/ud.dat"
  "$game" --headless --seed 3 --now "2026-12-24 10:00:00" --data-dir "$data" --device "${devices[$mode]}" --script - >/dev/null 2>&1 <<SCRIPT
waitfor saveNoticeDialog(Clone) 10
wait 1
screenshot $out/notice-setaside-$mode.png
tap saveNoticeDialog(Clone)/okButton
wait 1
SCRIPT
  {
    echo "waitfor menuItem(Clone) 10"
    sleep 1
    ln -s /dev/full "$data/ud.dat.tmp"
    printf 'wallet coins 150\nwaitfor saveNoticeDialog(Clone) 5\nwait 1\n'
    echo "screenshot $out/notice-notsaved-$mode.png"
  } | "$game" --headless --seed 3 --data-dir "$data" --device "${devices[$mode]}" --script - >/dev/null 2>&1
  # The settings, then a round with the colour-blind daubs, large numbers and captions
  # switched on there (reduced motion too: the announcements slide without a bounce).
  rm -rf "${data:?}"/*
  "$game" --headless --seed 4 --data-dir "$data" --device "${devices[$mode]}" \
    --script - >/dev/null 2>&1 <<SCRIPT
waitfor menuItem(Clone) 10
wait 1.5
tap settingsButton
wait 1.2
tap secondButtonVolumeDown
tap secondButtonVolumeDown
screenshot $out/settings-$mode.png
tap colourBlindDaubs
tap largeNumbers
tap captions
tap reducedMotion
wait 0.2
screenshot $out/settings-options-$mode.png
ledger ticketsCountToPlay 3
wallet totalGames 5
scene GameplayScene
wait 1.2
screenshot $out/option-reducedmotion-$mode.png
waitfor ballsController 5
wait 11.6
tap ticketController(Clone)/tile0
wait 3.2
tap ticketController(Clone)/tile10
tap ticketController(Clone)/tile11
tap ticketController(Clone)/tile12
wait 1
waitfor captionLabel 6
wait 0.3
screenshot $out/option-daubs-numbers-captions-$mode.png
SCRIPT
  # The free tickets offer from the bar's button, before and after its first video.
  rm -rf "${data:?}"/*
  "$game" --headless --seed 3 --data-dir "$data" --device "${devices[$mode]}" --videos ready \
    --script - >/dev/null 2>&1 <<SCRIPT
waitfor menuItem(Clone) 10
wait 1.5
tap hudBar/freeGreditsButton
wait 1.2
screenshot $out/freecredits-$mode.png
tap freeCreditsDialog(Clone)/firstDescription/watchVideoFirst
wait 0.5
video complete
wait 0.5
screenshot $out/freecredits-second-$mode.png
SCRIPT
done
echo "screenshots written to $out" >&2
