// The player's card and its cells, touched as a player touches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "data/PlayerOptions.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "round/UIControllerG.h"

namespace bingo::round {
namespace {
using testing::RoundSession;

// Compared as whole strings with the recorded sounds, so these must match the played clip paths
// exactly.
constexpr const char* kStamp = "Audio/Bingo/FX/stumpFX";
constexpr const char* kWrongDaub = "Audio/Bingo/FX/selectedTile";
constexpr const char* kBingo = "Audio/Bingo/Phrases/bingo";
constexpr const char* kBadBingo = "Audio/Bingo/Phrases/badBingo";
// The start announcements' backdrop is gone; the caller has not started.
constexpr double kPlayable = 4.7;

bool contains(const std::vector<std::string>& sounds, const std::string& clip) {
  return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

std::vector<std::size_t> cellsOf(PatternKind kind, int index) {
  for (const Pattern& p : patternsInClaimOrder()) {
    if (p.kind == kind && p.index == index) {
      return {p.cells.begin(), p.cells.begin() + p.size};
    }
  }
  // An unknown kind or index gives an empty list, and the helpers that loop over it then do
  // nothing.
  return {};
}

// Taps every numbered cell of the list once.
void tapNumbered(RoundSession& round, const std::vector<std::size_t>& cells) {
  for (std::size_t c : cells) {
    // A tap toggles a wrong daub, so running this twice over uncalled numbers daubs and then
    // undaubs them. Wild cells are skipped because they have no number to daub.
    if (round.cell(c).tileNumber != kWildNumber) round.tapCell(c);
  }
}

// Calls balls until every number in the list is out. It gives up with false at the first number
// that can't be called, and wild cells need no call.
bool callAll(RoundSession& round, const std::vector<std::size_t>& cells) {
  for (std::size_t c : cells) {
    const int n = round.cell(c).tileNumber;
    if (n != kWildNumber && !round.callUntilCalled(n)) return false;
  }
  return true;
}

// A called number on the card that is not daubed (calling more balls as needed).
std::size_t calledUndaubedCell(RoundSession& round) {
  // Looks through the card first and calls a ball only when nothing fits. It returns only once a
  // cell matches, so the card must still have a plain undaubed number that can be called.
  for (;;) {
    for (std::size_t i = 0; i < kCellCount; ++i) {
      const TicketTile& t = round.cell(i);
      // Cells with a prize are passed over, so a daub on the returned cell has no prize effects
      // mixed into what the test measures.
      if (!t.isSelected && t.additionalType == 0 &&
          round.balls().checkForSelectedNumber(t.tileNumber))
        return i;
    }
    round.callBall();
  }
}

std::size_t uncalledCell(RoundSession& round) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const TicketTile& t = round.cell(i);
    if (t.isFree() && !round.balls().checkForSelectedNumber(t.tileNumber)) return i;
  }
  // One past the last cell means that nothing was found; callers check for it before using the
  // index.
  return kCellCount;
}

struct PatternCase {
  const char* name;
  PatternKind kind;
  int index;
};
// Indexes count from 0, so row 4 is the bottom one. The centre is cell 5 * 2 + 2 = 12, which lies
// on column 2, row 2 and both diagonals, so those patterns need only four daubs.
const PatternCase kPatternCases[] = {
    {"column B", PatternKind::Column, 0},
    {"column N through the wild centre", PatternKind::Column, 2},
    {"row 4", PatternKind::Row, 4},
    {"middle row through the wild centre", PatternKind::Row, 2},
    {"diagonal from top left", PatternKind::Diagonal, 0},
    {"diagonal from bottom left", PatternKind::Diagonal, 1},
    {"four corners", PatternKind::Corners, 0},
};

// Taps the same cells three times: before the calls, after them to undo, and once more to daub
// rightly. Only the last pass may complete the pattern.
TEST(Card, DaubsBeforeTheCallDoNotCountUntilRedoneAfterIt) {
  // Raised before each use, so the seven patterns play on seeds 21 to 27 and each gets a different
  // deal.
  std::uint64_t seed = 20;
  for (const PatternCase& p : kPatternCases) {
    SCOPED_TRACE(p.name);
    RoundSession round({.seed = ++seed, .totalBingos = 5, .rivals = false});
    round.advanceTo(kPlayable);
    const std::vector<std::size_t> cells = cellsOf(p.kind, p.index);

    tapNumbered(round, cells);
    // An early daub is still shown as selected. Being selected and counting towards a pattern are
    // separate things, and the rest of the test depends on that.
    for (std::size_t c : cells) EXPECT_TRUE(round.cell(c).isSelected);
    EXPECT_TRUE(contains(round.takeSounds(), kWrongDaub));
    // False only when one of the numbers is the single one the supply leaves.
    ASSERT_TRUE(callAll(round, cells));
    // The calls have caught up with the daubs, yet none of them counts: whether a daub is right is
    // settled when it is made.
    EXPECT_FALSE(firstCompletePattern(round.card().countingCells()));

    tapNumbered(round, cells);  // undaub
    for (std::size_t c : cells) {
      if (round.cell(c).tileNumber != kWildNumber) {
        EXPECT_FALSE(round.cell(c).isSelected);
      }
    }
    tapNumbered(round, cells);  // daub again, now rightly
    const auto complete = firstCompletePattern(round.card().countingCells());
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->kind, p.kind);
    EXPECT_EQ(complete->index, p.index);

    (void)round.takeSounds();
    round.claim();
    const TicketController& card = round.card();
    EXPECT_TRUE(card.winTicket);
    EXPECT_FALSE(card.badBingo);
    EXPECT_TRUE(card.isDisabled);
    EXPECT_EQ(card.statusLabel->text(), "WIN");
    // The winning line lights up; the other daubs keep their look.
    for (std::size_t i = 0; i < kCellCount; ++i) {
      const TicketTile& t = round.cell(i);
      if (t.tileNumber == kWildNumber) continue;
      const bool inLine = std::find(cells.begin(), cells.end(), i) != cells.end();
      EXPECT_EQ(t.daubMark->spriteName(),
                inLine ? TicketTile::kWinDaubSprite : TicketTile::kDaubSprite);
    }
    // The notice is for a lost card, so it stays hidden on a win.
    EXPECT_FALSE(card.noticeLabel->gameObject().activeInHierarchy());
    EXPECT_TRUE(contains(round.soundsAfterSpeech(), kBingo));
  }
}

TEST(Card, ClaimWithOnlyEarlyDaubsIsABadBingo) {
  // Two cards, so the round goes on after the first one is lost.
  RoundSession round({.seed = 3, .multiplier = 2, .cards = 2, .rivals = false});
  round.advanceTo(kPlayable);
  // The top row misses the wild centre, so all five of its cells are early daubs.
  const std::vector<std::size_t> row = cellsOf(PatternKind::Row, 0);
  tapNumbered(round, row);
  // The numbers are all called, but the cells aren't tapped again. The row looks complete while
  // none of its daubs counts.
  ASSERT_TRUE(callAll(round, row));
  (void)round.takeSounds();
  round.claim();

  const TicketController& card = round.card();
  EXPECT_TRUE(card.badBingo);
  EXPECT_FALSE(card.winTicket);
  EXPECT_TRUE(card.isDisabled);
  EXPECT_FALSE(card.bingoButton->interactable());
  EXPECT_TRUE(card.bingoSprite->gameObject().activeSelf());
  // The card says what happened and greys out.
  EXPECT_TRUE(card.noticeLabel->gameObject().activeInHierarchy());
  EXPECT_EQ(card.noticeLabel->text(), TicketController::kBadBingoNotice);
  EXPECT_EQ(card.cardSprite->color(), palette::kCardOut);
  // The notice belongs to the claimed card alone; the second card goes on without one.
  EXPECT_FALSE(round.card(1).noticeLabel->gameObject().activeInHierarchy());
  const auto sounds = round.soundsAfterSpeech();
  EXPECT_TRUE(contains(sounds, kBadBingo));
  EXPECT_FALSE(contains(sounds, kBingo));
  EXPECT_EQ(round.data().roundTicketsCount, 0);
  EXPECT_EQ(round.data().roundCoinsCount, 0);
  // Just one of the two cards is used up, which is what keeps the round open for the other.
  EXPECT_EQ(round.table().usedTicketsCount, 1);
  EXPECT_FALSE(round.card(1).isDisabled);
  // A finished card takes no more touches.
  const std::size_t c = calledUndaubedCell(round);
  round.tapCell(c);
  EXPECT_FALSE(round.cell(c).isSelected);
}

TEST(Card, AWildCellFromTheEnergyBoostCountsLikeTheCentre) {
  RoundSession round({.seed = 21, .rivals = false});
  round.advanceTo(kPlayable);
  round.card().addWildTile();
  // Starts out as "not found". The centre is skipped in the search because it is wild from the
  // start and would hide a boost that added nothing.
  std::size_t wild = kCellCount;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (i != kCentreCell && round.cell(i).tileNumber == kWildNumber) wild = i;
  }
  ASSERT_LT(wild, kCellCount);
  const TicketTile& w = round.cell(wild);
  EXPECT_TRUE(w.isSelected);
  // A wild cell counts as rightly daubed with no ball called for it, and it can't be tapped off
  // again.
  EXPECT_TRUE(w.correctNumber);
  EXPECT_FALSE(w.button->interactable());
  EXPECT_EQ(w.additionalSprite->spriteName(), "gameplay/ticketWild");
  EXPECT_EQ(w.numberLabel->text(), "");

  // A line through it that misses the centre: four daubs complete it.
  const int column = static_cast<int>(wild / 5);
  const std::vector<std::size_t> cells =
      column != 2 ? cellsOf(PatternKind::Column, column)
                  : cellsOf(PatternKind::Row, static_cast<int>(wild % 5));
  // Here the calls come before the taps, so each daub is right the first time and nothing needs
  // redoing.
  ASSERT_TRUE(callAll(round, cells));
  tapNumbered(round, cells);
  round.card().playHintAnim();
  // The hint is for cells the player can still daub, so an already selected wild cell must not get
  // one.
  EXPECT_FALSE(w.hintMark->gameObject().activeSelf());
  round.claim();
  EXPECT_TRUE(round.card().winTicket);
}

TEST(Cell, RightDaubPaysExperienceOnceAndStamps) {
  RoundSession round({.seed = 4, .multiplier = 3, .rivals = false});
  round.advanceTo(kPlayable);
  // A plain cell without a prize, so the experience is all that this daub can pay.
  const std::size_t c = calledUndaubedCell(round);
  TicketTile& cell = round.cell(c);
  (void)round.takeSounds();
  round.tapCell(c);

  // One daub pays 1 x the multiplier, here 3, and the floating token must show the same amount.
  EXPECT_EQ(round.data().roundExpCount, 3);
  EXPECT_EQ(UIControllerG::insance()->countEnergy, 1);  // one step of the energy bar
  EXPECT_TRUE(cell.isSelected);
  EXPECT_TRUE(cell.correctNumber);
  // A right daub locks its cell, which is what prevents an undo followed by a second payment.
  EXPECT_FALSE(cell.button->interactable());
  EXPECT_EQ(cell.numberLabel->color(), platform::Color::white());
  EXPECT_EQ(cell.daubMark->gameObject().localScale().x, 1.0f);
  const auto sounds = round.takeSounds();
  EXPECT_TRUE(contains(sounds, kStamp));
  EXPECT_FALSE(contains(sounds, kWrongDaub));
  const auto tokens = round.roots("exp(Clone)");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(testing::textsUnder(*tokens[0]), std::vector<std::string>{"+3 exp"});

  round.tapCell(c);  // switched off: neither undaubs nor pays again
  EXPECT_TRUE(cell.isSelected);
  EXPECT_EQ(round.data().roundExpCount, 3);
  // Checking the card again must not pay for a daub that has already been paid.
  round.card().checkForSelectedNumbers();
  EXPECT_EQ(round.data().roundExpCount, 3);
}

TEST(Cell, WrongDaubSoundsWrongPaysNothingAndUndaubs) {
  RoundSession round({.seed = 5, .multiplier = 3, .rivals = false});
  round.advanceTo(kPlayable);
  const std::size_t c = uncalledCell(round);
  // Without this check, a card whose numbers were all called would lead to an index past the last
  // cell.
  ASSERT_LT(c, kCellCount);
  TicketTile& cell = round.cell(c);
  round.tapCell(c);
  EXPECT_TRUE(cell.isSelected);
  EXPECT_FALSE(cell.correctNumber);
  // Unlike a right daub, a wrong one leaves the cell open to touch, because a second tap is the
  // way to take it back.
  EXPECT_TRUE(cell.button->interactable());
  // It looks wrong, by shape (hollow and struck) as well as colour; the number stays dark.
  EXPECT_EQ(cell.daubMark->spriteName(), TicketTile::kWrongDaubSprite);
  EXPECT_EQ(cell.daubMark->gameObject().localScale().x, 1.0f);
  EXPECT_EQ(cell.numberLabel->color(), TicketTile::kNumberColor);
  const auto sounds = round.takeSounds();
  EXPECT_TRUE(contains(sounds, kWrongDaub));
  EXPECT_FALSE(contains(sounds, kStamp));
  EXPECT_EQ(round.data().roundExpCount, 0);
  EXPECT_TRUE(round.roots("exp(Clone)").empty());

  round.tapCell(c);
  EXPECT_FALSE(cell.isSelected);
  EXPECT_EQ(cell.numberLabel->color(), TicketTile::kNumberColor);
  // Undaubing hides the mark by scaling it to zero.
  EXPECT_EQ(cell.daubMark->gameObject().localScale().x, 0.0f);
  // The earlier sounds were already taken, so this sees only those of the second tap: undoing is
  // silent.
  EXPECT_TRUE(round.takeSounds().empty());
}

TEST(Cell, TheColourBlindOptionTellsDaubsApartByShapeAndSafeColours) {
  RoundSession round({.seed = 5, .multiplier = 1, .rivals = false});
  // Set before the first daub, so both the wrong and the right mark are made with the option on.
  data::Options::set(round.engine(), data::Option::ColourBlindDaubs, true);
  round.advanceTo(kPlayable);
  const std::size_t wrong = uncalledCell(round);
  ASSERT_LT(wrong, kCellCount);
  round.tapCell(wrong);
  EXPECT_EQ(round.cell(wrong).daubMark->spriteName(), TicketTile::kSafeWrongDaubSprite);
  const std::size_t right = calledUndaubedCell(round);
  ASSERT_LT(right, kCellCount);
  round.tapCell(right);
  EXPECT_EQ(round.cell(right).daubMark->spriteName(), TicketTile::kSafeDaubSprite);
}

TEST(Cell, AWrongDaubStaysWrongAfterTheCallUntilItIsRedone) {
  RoundSession round({.seed = 5, .multiplier = 1, .rivals = false});
  round.advanceTo(kPlayable);
  const std::size_t c = uncalledCell(round);
  ASSERT_LT(c, kCellCount);
  TicketTile& cell = round.cell(c);
  round.tapCell(c);
  ASSERT_TRUE(round.callUntilCalled(cell.tileNumber));
  // The call alone doesn't repair the daub: the mark keeps its wrong shape until the player taps
  // twice.
  EXPECT_EQ(cell.daubMark->spriteName(), TicketTile::kWrongDaubSprite);
  round.tapCell(c);  // undo
  round.tapCell(c);  // redo, now after the call
  EXPECT_TRUE(cell.correctNumber);
  EXPECT_EQ(cell.daubMark->spriteName(), TicketTile::kDaubSprite);
  EXPECT_EQ(cell.numberLabel->color(), platform::Color::white());
}

TEST(Cell, APrizeIsCollectedOnlyByADaubAfterItsCall) {
  struct Expect {
    int code;
    const char* sound;
    // A pointer to member, so that one loop can read a different field of the round's data for
    // each kind of prize.
    int data::GameDataController::*counter;
  };
  const Expect kinds[] = {
      {kPrizeCoin, "Audio/SFX/coin", &data::GameDataController::roundCoinsCount},
      {kPrizeTicket, "Audio/SFX/ticket", &data::GameDataController::roundTicketsCount},
      {kPrizeCrate, "Audio/SFX/crateTicket", &data::GameDataController::roundCratesCount},
  };
  for (const Expect& kind : kinds) {
    SCOPED_TRACE(kind.code);
    RoundSession round({.seed = 6, .rivals = false});
    round.advanceTo(5.1);  // after the starting prizes
    // Remembers where prizes already were. A starting prize can have the same code as the added
    // one, and only a cell that was empty before can be the new one.
    std::vector<int> before;
    for (std::size_t i = 0; i < kCellCount; ++i) before.push_back(round.cell(i).additionalType);
    round.card().addExtras(kind.code);  // the energy boost's prize, its mark 1 s later
    // Long enough for the mark, which appears after one second, to be showing when it is checked
    // below.
    round.advance(1.2);
    std::size_t c = kCellCount;
    for (std::size_t i = 0; i < kCellCount; ++i) {
      if (before[i] == 0 && round.cell(i).additionalType == kind.code) c = i;
    }
    ASSERT_LT(c, kCellCount);
    // The number must still be uncalled, or the first tap would collect the prize and the early
    // case would go untested.
    ASSERT_FALSE(round.balls().checkForSelectedNumber(round.cell(c).tileNumber));
    TicketTile& cell = round.cell(c);
    EXPECT_TRUE(cell.additionalSprite->gameObject().activeSelf());

    round.tapCell(c);  // too early
    // The early daub neither uses up the prize nor pays for it, so it is still there to win after
    // the call.
    EXPECT_EQ(cell.additionalType, kind.code);
    EXPECT_EQ(round.data().*kind.counter, 0);
    (void)round.takeSounds();

    ASSERT_TRUE(round.callUntilCalled(cell.tileNumber));
    // The first tap takes back the early daub and the second daubs again after the call. The prize
    // is collected by that second tap, and the counter must show it just once.
    round.tapCell(c);
    round.tapCell(c);
    EXPECT_EQ(cell.additionalType, 0);
    EXPECT_EQ(round.data().*kind.counter, 1);
    EXPECT_TRUE(contains(round.takeSounds(), kind.sound));
    EXPECT_FALSE(cell.additionalSprite->gameObject().activeSelf());
  }
}

TEST(Cell, InstantBingoWinsTheCardWithoutAPattern) {
  RoundSession round({.seed = 7, .multiplier = 4, .rivals = false});
  round.advanceTo(kPlayable);
  round.card().addExtras(kPrizeInstant);
  // The flag is up as soon as the prize is added, before the wait for its mark.
  EXPECT_TRUE(round.card().haveInstant);
  round.advance(1.2);
  std::size_t c = kCellCount;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (round.cell(i).additionalType == kPrizeInstant) c = i;
  }
  ASSERT_LT(c, kCellCount);
  ASSERT_TRUE(round.callUntilCalled(round.cell(c).tileNumber));
  (void)round.takeSounds();
  round.tapCell(c);

  const TicketController& card = round.card();
  // A single daub has been made, so no pattern can be complete. The win comes from the prize
  // alone, with no claim made.
  EXPECT_FALSE(firstCompletePattern(card.countingCells()));
  EXPECT_TRUE(card.winTicket);
  EXPECT_TRUE(card.isDisabled);
  EXPECT_EQ(card.statusLabel->text(), "WIN");
  EXPECT_TRUE(contains(round.soundsAfterSpeech(), kBingo));
  // The bingo reward (2 x 4 + 1) and the first place's 5 x 4.
  EXPECT_EQ(round.data().roundTicketsCount, 9 + 20);
  // An instant win is counted among the bingos like a claimed one.
  EXPECT_EQ(round.data().getTotalBingos(), 1);
}

TEST(Card, TheEnergyBoostNeverPutsASecondInstantBingoOnACard) {
  RoundSession round({.seed = 8, .cards = 4, .rivals = false});
  round.advanceTo(kPlayable);
  // Guards against an empty pass: if the boost never placed an instant bingo, the limit of one per
  // card would hold without being tested.
  bool anyInstant = false;
  // Until every card is full of prizes and wild cells.
  for (int boost = 0; boost < 40; ++boost) round.table().addWild();
  for (std::size_t card = 0; card < 4; ++card) {
    const auto& cells = round.card(card).tilesList;
    const auto instants = std::count_if(cells.begin(), cells.end(), [](const TicketTile* t) {
      return t->additionalType == kPrizeInstant;
    });
    EXPECT_LE(instants, 1) << "card " << card;
    // The card's flag must agree with its cells in both directions: set when it has an instant
    // bingo, clear when it has none.
    EXPECT_EQ(instants == 1, round.card(card).haveInstant) << "card " << card;
    anyInstant = anyInstant || instants == 1;
  }
  EXPECT_TRUE(anyInstant);
}

}  // namespace
}  // namespace bingo::round
