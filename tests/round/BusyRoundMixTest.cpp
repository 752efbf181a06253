// A busy round as the player hears it: four cards daubed as fast as the balls come, every
// prize picked up, every bingo claimed, forty-odd rivals winning, the room's music under
// it all. Its recording is mixed offline with the game's own gains, ducking and limiter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../sound/OfflineMix.h"
#include "RoundSession.h"
#include "platform/Button.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using platform::SoundGroup;
using testing::RoundSession;

// Plays the round to its end and returns what reached the mixer.
std::vector<platform::Audio::MixEntry> playBusyRound(RoundSession& round) {
  auto* audio = sound::AudioManager::instance();
  audio->turnMusicOn(true);
  audio->playThemeMusic(1);
  round.advanceTo(4.7);
  while (round.engine().sceneName() == "GameplayScene" && round.sinceSetUp() < 600) {
    round.advance(0.25);
    if (BingoTableController::instance() == nullptr) break;
    for (std::size_t k = 0; k < round.table().ticketsList.size(); ++k) {
      TicketController& card = round.card(k);
      if (card.isDisabled) continue;
      for (std::size_t c = 0; c < card.tilesList.size(); ++c) {
        TicketTile& tile = round.cell(c, k);
        if (tile.tileNumber != kWildNumber && !tile.isSelected &&
            round.balls().checkForSelectedNumber(tile.tileNumber) &&
            round.reachable(tile.button->gameObject())) {
          round.tapCell(c, k);
        }
      }
      if (firstCompletePattern(card.countingCells()) &&
          round.reachable(card.bingoButton->gameObject())) {
        round.claim(k);
      }
    }
  }
  round.advance(5);
  return round.engine().audio().takeMixed();
}

TEST(BusyRoundMix, NoSampleOfABusyRoundReachesFullScale) {
  RoundSession round({.seed = 5, .multiplier = 1, .cards = 4});
  const auto entries = playBusyRound(round);

  int voice = 0;
  int effects = 0;
  for (const auto& e : entries) {
    voice += e.group == SoundGroup::Voice ? 1 : 0;
    effects += e.group == SoundGroup::Effects ? 1 : 0;
  }
  // A round's worth: dozens of balls called, many daubs and prizes.
  ASSERT_GT(voice, 40);
  ASSERT_GT(effects, 25);

  const auto mix = sound::testing::mixOffline(entries, round.engine().audio());
  EXPECT_GT(mix.seconds, 60.0);
  std::printf("%.0f s mixed: peak %.3f before the limiter (%zu samples over), %.3f after\n",
              mix.seconds, mix.peakBeforeLimiter, mix.overBeforeLimiter, mix.peakAfterLimiter);
  EXPECT_EQ(mix.fullScaleSamples, 0u);
  EXPECT_LE(mix.peakAfterLimiter, platform::mix::kCeiling + 1e-6f);
  // The gains leave headroom: the limiter catches a rare peak, it does not carry the mix.
  EXPECT_EQ(mix.overBeforeLimiter, 0u);
}

// No two spoken lines overlap anywhere in the round.
TEST(BusyRoundMix, TheCallerNeverTalksOverHimself) {
  RoundSession round({.seed = 9, .multiplier = 1, .cards = 4});
  const auto entries = playBusyRound(round);
  double busyUntil = 0;
  std::string last;
  int lines = 0;
  for (const auto& e : entries) {
    if (e.group != SoundGroup::Voice) continue;
    ++lines;
    EXPECT_GE(e.at, busyUntil - 1e-6) << e.path << " starts under " << last;
    busyUntil = std::max(busyUntil, e.at + round.engine().audio().clipLength(e.path));
    last = e.path;
  }
  EXPECT_GT(lines, 40);
}

}  // namespace
}  // namespace bingo::round
