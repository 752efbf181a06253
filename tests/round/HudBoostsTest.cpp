// The gameplay HUD's boosts, pressed as a player presses them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "dialogs/screens/DialogScreens.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/RewardedVideo.h"
#include "platform/Sprite.h"
#include "round/BingoBallsController.h"
#include "round/BingoRules.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "round/UIControllerG.h"

namespace bingo::round {
namespace {
using platform::Color;
using platform::VideoMode;
using testing::RoundSession;
using testing::RoundSetup;

constexpr double kPlayable = 4.7;  // the start announcements are gone
constexpr double kFrame = RoundSession::kFrame;
constexpr const char* kBuyEnergy = "buyEnergyDialog(Clone)";
// The newline is part of the label's text. The plain "Get Hints", with no price in it, is what the
// tests expect when a video pays, after a nag ends and after a refused press.
constexpr const char* kOfferedForEnergy = "Get Hints\nfor 3";
constexpr Color kRed = Color::hex(0xff4d4d);
constexpr Color kYellow = Color::hex(0xffe14d);

// A round as the app plays it: the services up (no video unless asked for), the real
// shop dialogs, and no rivals, so no claim ends the round under a test.
class HudRound : public RoundSession {
 public:
  // The set-up is adjusted before the base is built, because the session starts the round from it.
  // The dialogs can only be registered afterwards, once there is an engine, and must be there
  // before a press can open a shop.
  explicit HudRound(RoundSetup setup = {}) : RoundSession(withServices(setup)) {
    dialogs::registerDialogScreens(engine());
  }

  // The instance is looked up at each call. Tests that build a new round per case fetch it again
  // inside the loop rather than keep a reference from an earlier round.
  [[nodiscard]] static UIControllerG& hud() { return *UIControllerG::insance(); }
  // This taps the button's place on the screen whether or not the button is interactable, so tests
  // can also press a button that is off and check that nothing comes of it.
  void press(const platform::Button* button) { tap(button->gameObject()); }
  // The game time the last tap's release was handled at.
  [[nodiscard]] double tappedAt() const { return sinceSetUp() - kFrame; }

  // Clips started since the last call, at game times since set-up.
  std::vector<std::pair<std::string, double>> heard() {
    // Audio times are on the engine's clock, so the moment of set-up has to be subtracted. With
    // the engine at 10 s and 7 s since set-up, set-up was at 3 s and a clip played at 8.5 is
    // returned as 5.5.
    const double setUpAt = engine().gameTime() - sinceSetUp();
    // Taking the list empties it. Tests therefore call heard() and drop the result just before the
    // stretch they measure, so that earlier sounds are not counted.
    auto played = engine().audio().takePlayed();
    for (auto& entry : played) entry.second -= setUpAt;
    return played;
  }
  [[nodiscard]] std::size_t openDialogs(const char* name) const { return roots(name).size(); }

 private:
  // It is static because it runs while the base class is still waiting to be constructed, and it
  // works on its own copy of the set-up.
  static RoundSetup withServices(RoundSetup setup) {
    // Only an unset choice becomes None, which makes energy the price of hints and auto-boost. A
    // test that asks for Ready keeps it and pays with videos.
    if (!setup.videos) setup.videos = VideoMode::None;
    // Unlike the video mode, this overrides whatever the test passed in.
    setup.rivals = false;
    return setup;
  }
};

// The times keep the order in which the clips were played, and the result is empty if the clip was
// not heard, so its size is also the number of plays.
std::vector<double> timesOf(const std::vector<std::pair<std::string, double>>& sounds,
                            const std::string& clip) {
  std::vector<double> times;
  for (const auto& [path, at] : sounds) {
    if (path == clip) times.push_back(at);
  }
  return times;
}

// This one rule is used for choosing cells to daub, for deciding which cells should carry a hint
// mark and for counting what a number check must clear. Wild cells never qualify.
bool calledUndaubed(HudRound& round, const TicketTile& t) {
  return t.tileNumber != kWildNumber && !t.isSelected &&
         round.balls().checkForSelectedNumber(t.tileNumber);
}

// Called, undaubed cells of the first card without a prize, calling balls until there
// are this many.
std::vector<std::size_t> calledCells(HudRound& round, std::size_t count) {
  // The card is scanned afresh after each ball, since a ball may add a cell anywhere on it. Enough
  // cells is the only way out, so the count must be one the first card can reach. No ball is
  // called if there are enough already.
  for (;;) {
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < kCellCount; ++i) {
      const TicketTile& t = round.cell(i);
      if (calledUndaubed(round, t) && t.additionalType == 0) cells.push_back(i);
    }
    if (cells.size() >= count) {
      // Extra cells are dropped from the end, so callers get the lowest indices in ascending
      // order.
      cells.resize(count);
      return cells;
    }
    round.callBall();
  }
}

// Wild cells beyond the centre and prizes, card by card: the energy boost adds one.
std::vector<int> extrasPerCard(HudRound& round, std::size_t cards) {
  std::vector<int> extras;
  for (std::size_t c = 0; c < cards; ++c) {
    int n = 0;
    for (std::size_t i = 0; i < kCellCount; ++i) {
      const TicketTile& t = round.cell(i, c);
      // The conditions are joined by "or", so a wild cell that also has a prize counts once. The
      // centre's own wild number is not counted, but a prize there would be.
      if ((i != kCentreCell && t.tileNumber == kWildNumber) || t.additionalType != 0) ++n;
    }
    extras.push_back(n);
  }
  return extras;
}

// The vector is taken by value, so the caller's earlier count stays as it was and can be compared
// again. {2, 3} gives {3, 4}, and nesting two calls gives the expected count after two boosts.
std::vector<int> plusOne(std::vector<int> v) {
  for (int& n : v) ++n;
  return v;
}

// Three right daubs and the time for the bar to take its three steps.
void fillBar(HudRound& round) {
  // The three cells are picked once, before the first tap, so no ball is called between the daubs.
  for (std::size_t c : calledCells(round, 3)) round.tapCell(c);
  // A step takes 0.6 s, so the third ends 1.8 s after the first daub and 2.0 s leaves a small
  // margin.
  round.advance(2.0);
}

TEST(HudEnergyBar, FastDaubsWaitTheirTurnAndTheThirdStepLightsTheButton) {
  HudRound round({.seed = 31, .cards = 2});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  // Picking all three cells now lets the taps below follow one another faster than the bar can
  // move.
  const std::vector<std::size_t> cells = calledCells(round, 3);
  // With energy in the wallet, a press that got through would show as a payment. With none it
  // would show as the shop opening, so both are checked below.
  round.data().setEnergyCount(4);
  (void)round.heard();

  // Not full: the button takes no press.
  round.press(hud.energyButton);
  EXPECT_EQ(round.openDialogs(kBuyEnergy), 0u);
  EXPECT_EQ(round.data().getEnergyCount(), 4);

  round.tapCell(cells[0]);
  const double first = round.tappedAt();
  round.tapCell(cells[1]);
  round.tapCell(cells[2]);
  // The first daub's step is already counted and under way, while the other two wait in moveSteps:
  // 1 + 2 accounts for all three daubs. canMove stays false while a step is in progress.
  EXPECT_EQ(hud.countEnergy, 1);
  EXPECT_EQ(hud.moveSteps, 2);
  EXPECT_FALSE(hud.canMove);

  // Each step: 0.1 s of wait and 0.5 s of travel, one after the other.
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    // The samples fall at 0.65, 1.25 and 1.85 s. Each is 0.05 s after a step ends and still inside
    // the next step's 0.1 s wait, so the bar is at rest on an exact third.
    round.advanceTo(first + 0.6 * step + 0.05);
    EXPECT_NEAR(hud.energyFill->fillAmount(), step / 3.0, 1e-3);
    EXPECT_EQ(hud.energyButton->interactable(), step == 3);
    EXPECT_EQ(hud.readyAnim->activeSelf(), step == 3);
  }
  EXPECT_EQ(hud.countEnergy, 3);
  EXPECT_EQ(hud.moveSteps, 0);
  const std::vector<double> full = timesOf(round.heard(), "Audio/SFX/energy_full");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_NEAR(full[0], first + 1.8, 2 * kFrame);

  // Daubs on a full bar move nothing.
  round.tapCell(calledCells(round, 1)[0]);
  // One second is longer than a whole step, so a step wrongly queued by the fourth daub would have
  // moved the bar or played the sound by now.
  round.advance(1.0);
  EXPECT_NEAR(hud.energyFill->fillAmount(), 1.0, 1e-3);
  EXPECT_TRUE(timesOf(round.heard(), "Audio/SFX/energy_full").empty());
}

TEST(HudEnergyBar, AFullBarsBoostCostsOneEnergyAndAddsAnExtraToEveryCard) {
  HudRound round({.seed = 32, .cards = 2});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  // Exactly the price of one boost: the wallet must end at 0 without the shop opening.
  round.data().setEnergyCount(1);
  fillBar(round);
  ASSERT_TRUE(hud.energyButton->interactable());
  const std::vector<int> before = extrasPerCard(round, 2);

  round.press(hud.energyButton);
  EXPECT_EQ(round.data().getEnergyCount(), 0);
  // No time is advanced after the press, so the extras must be on the cards by the frame that
  // handles the release.
  EXPECT_EQ(extrasPerCard(round, 2), plusOne(before));
  EXPECT_FALSE(hud.energyButton->interactable());
  EXPECT_FALSE(hud.readyAnim->activeSelf());
  EXPECT_EQ(round.openDialogs(kBuyEnergy), 0u);

  // The bar drains for 30 s; daubs meanwhile do not refill it.
  round.advance(15.0);
  const float halfway = hud.energyFill->fillAmount();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  round.tapCell(calledCells(round, 1)[0]);
  // Together with the first 15 s this passes the 30 s drain by about 0.3 s, but the daub made
  // meanwhile must have left no step behind.
  round.advance(15.3);
  EXPECT_NEAR(hud.energyFill->fillAmount(), 0.0f, 1e-4);
  EXPECT_EQ(hud.countEnergy, 0);
  EXPECT_FALSE(hud.energyButton->interactable());
  // An empty bar fills again.
  round.tapCell(calledCells(round, 1)[0]);
  // One step takes 0.6 s, so by 0.7 s a single daub has raised the bar to one third.
  round.advance(0.7);
  EXPECT_NEAR(hud.energyFill->fillAmount(), 1 / 3.0, 1e-3);
}

TEST(HudEnergyBar, WithoutEnergyTheBoostOpensTheEnergyShopAndSpendsNothing) {
  HudRound round({.seed = 33, .cards = 2});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  round.data().setEnergyCount(0);
  fillBar(round);
  const std::vector<int> before = extrasPerCard(round, 2);

  round.press(hud.energyButton);
  EXPECT_EQ(round.openDialogs(kBuyEnergy), 1u);
  EXPECT_EQ(round.data().getEnergyCount(), 0);
  EXPECT_EQ(extrasPerCard(round, 2), before);
  // A refused press does not use up the bar: it stays full with its ready sign lit.
  EXPECT_TRUE(hud.readyAnim->activeSelf());
  EXPECT_NEAR(hud.energyFill->fillAmount(), 1.0, 1e-3);
}

TEST(HudHints, ThreeEnergyPaysForHintsAndTwoOpensTheEnergyShop) {
  struct Case {
    int energy;
    bool runs;
  };
  for (const Case c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.energy);
    HudRound round({.seed = 34});
    round.advanceTo(kPlayable);
    UIControllerG& hud = HudRound::hud();
    EXPECT_EQ(hud.hintsText->text(), kOfferedForEnergy);
    EXPECT_EQ(hud.hintsCostSprite->spriteName(), "gameplay/energy_1Small");
    round.data().setEnergyCount(c.energy);

    round.press(hud.hintsButton);
    // The countdown writes its first text 0.1 s after payment, so the label is read only after
    // that.
    round.advance(0.2);
    EXPECT_EQ(round.data().getEnergyCount(), c.runs ? 0 : c.energy);
    EXPECT_EQ(round.openDialogs(kBuyEnergy), c.runs ? 0u : 1u);
    // A refused press still puts the nag's text back.
    EXPECT_EQ(hud.hintsText->text(), c.runs ? "01:00" : "Get Hints");
    EXPECT_EQ(hud.hintsCostSprite->gameObject().activeSelf(), !c.runs);
    EXPECT_EQ(hud.hintsButton->interactable(), !c.runs);
  }
}

TEST(HudHints, TheCountdownRunsAMinuteTurnsRedAtElevenAndOffersHintsAgain) {
  HudRound round({.seed = 35});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  // Enough for two purchases at 3 each: 7 leaves 4 after the first and 1 after the second, which
  // tells one charge from two.
  round.data().setEnergyCount(7);
  (void)round.heard();
  round.press(hud.hintsButton);
  const double paidAt = round.tappedAt();

  struct Shown {
    std::string text;
    double at;
    Color color;
    float scale;
  };
  std::vector<Shown> shown;
  // Starting from the text present after the press keeps that text out of the list, so the first
  // entry recorded is the countdown's own first change.
  std::string last = hud.hintsText->text();
  while (round.sinceSetUp() < paidAt + 60.5) {
    round.frames(1);
    if (hud.hintsText->text() == last) continue;
    last = hud.hintsText->text();
    // Colour and scale are taken in the same frame as the new text, so the red style must arrive
    // together with 00:11 and go together with the offer, not a frame later.
    shown.push_back({last, round.sinceSetUp(), hud.hintsText->color(),
                     hud.hintsText->gameObject().localScale().x});
  }

  // 01:00 at 0.1 s, a second a tick down to 00:02, and over at 59.1 s.
  ASSERT_EQ(shown.size(), 60u);
  // Entry k shows 60 - k seconds. Entry 0 is 01:00 at 0.1 s, entry 49 is 00:11 at 49.1 s and the
  // first red one, and entry 58 is 00:02 at 58.1 s. 00:01 is never shown, as the offer takes its
  // place at 59.1 s.
  for (std::size_t k = 0; k < 59; ++k) {
    const int left = 60 - static_cast<int>(k);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
    SCOPED_TRACE(text);
    EXPECT_EQ(shown[k].text, text);
    // Half a frame of tolerance pins each change to one particular frame, so drift that built up
    // over the minute would fail here.
    EXPECT_NEAR(shown[k].at, paidAt + 0.1 + static_cast<double>(k), kFrame / 2);
    const bool red = left <= 11;
    EXPECT_EQ(shown[k].color, red ? kRed : Color::white());
    EXPECT_FLOAT_EQ(shown[k].scale, red ? 1.3f : 1.0f);
  }
  EXPECT_EQ(shown[59].text, kOfferedForEnergy);
  EXPECT_NEAR(shown[59].at, paidAt + 59.1, kFrame / 2);
  EXPECT_EQ(shown[59].color, Color::white());
  EXPECT_FLOAT_EQ(shown[59].scale, 1.0f);
  const std::vector<double> lose = timesOf(round.heard(), "Audio/SFX/lose");
  ASSERT_EQ(lose.size(), 1u);
  EXPECT_NEAR(lose[0], paidAt + 59.1, kFrame / 2);
  EXPECT_EQ(round.data().getEnergyCount(), 4);
  // The shake is over: the text rests where it started.
  const platform::Vec3 at = hud.hintsText->gameObject().worldPosition();
  EXPECT_NEAR(at.x, hud.defPosText.x, 1e-4);
  EXPECT_NEAR(at.y, hud.defPosText.y, 1e-4);

  // Offered again, for energy again.
  EXPECT_TRUE(hud.hintsButton->interactable());
  EXPECT_TRUE(hud.hintsCostSprite->gameObject().activeSelf());
  round.press(hud.hintsButton);
  round.advance(0.2);
  EXPECT_EQ(hud.hintsText->text(), "01:00");
  EXPECT_EQ(round.data().getEnergyCount(), 1);
}

TEST(HudHints, MarksShowOnCalledUndaubedCellsWhileHintsRun) {
  HudRound round({.seed = 36, .cards = 2});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  const std::vector<std::size_t> cells = calledCells(round, 2);
  round.tapCell(cells[0]);  // daubed: no mark
  const auto marked = [&round](std::size_t cell, std::size_t card) {
    return round.cell(cell, card).hintMark->gameObject().activeSelf();
  };
  // The expected marks are worked out from the balls and daubs instead of being listed, so both
  // missing and surplus marks are caught on every cell of both cards.
  const auto everyMarkRight = [&] {
    for (std::size_t card = 0; card < 2; ++card) {
      for (std::size_t i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(marked(i, card), calledUndaubed(round, round.cell(i, card)))
            << "card " << card << " cell " << i;
      }
    }
  };
  round.data().setEnergyCount(3);
  round.press(hud.hintsButton);
  // No time passes after the press, so balls called before the purchase must be marked at once.
  EXPECT_TRUE(marked(cells[1], 0));
  everyMarkRight();

  // Balls called while hints run are marked as they come; a daub takes its mark away.
  for (int ball = 0; ball < 6; ++ball) round.callBall();
  everyMarkRight();
  round.tapCell(cells[1]);
  EXPECT_FALSE(marked(cells[1], 0));

  // After the minute the marks shown stay; later balls get none.
  round.advance(60.0);
  ASSERT_EQ(hud.hintsText->text(), kOfferedForEnergy);
  // Cells are kept as (card, index) pairs. Nothing is daubed from here on, so this set stays the
  // exact list of marks expected after the further balls.
  std::set<std::pair<std::size_t, std::size_t>> before;
  for (std::size_t card = 0; card < 2; ++card) {
    for (std::size_t i = 0; i < kCellCount; ++i) {
      if (calledUndaubed(round, round.cell(i, card))) {
        EXPECT_TRUE(marked(i, card));
        before.insert({card, i});
      }
    }
  }
  for (int ball = 0; ball < 8; ++ball) round.callBall();
  for (std::size_t card = 0; card < 2; ++card) {
    for (std::size_t i = 0; i < kCellCount; ++i) {
      EXPECT_EQ(marked(i, card), before.count({card, i}) == 1) << "card " << card << " cell " << i;
    }
  }
}

TEST(HudHints, TryNowNagsForThreeSecondsEveryThirteenUntilHintsAreUsed) {
  HudRound round({.seed = 37});
  UIControllerG& hud = HudRound::hud();
  // The style is checked inside the predicate, so every sample that finds the nag's text also
  // checks its colour and size. With any other text it returns before those checks.
  const auto nagging = [&hud] {
    if (hud.hintsText->text() != "TRY NOW!!") return false;
    EXPECT_EQ(hud.hintsText->color(), kYellow);
    EXPECT_FLOAT_EQ(hud.hintsText->gameObject().localScale().x, 1.3f);
    return true;
  };
  // A cycle is 10 s of rest and 3 s of nagging, which puts the nags at 13 to 16 s and 26 to 29 s,
  // with the third beginning at 39 s. Samples 0.1 s before each edge and on it fix both ends.
  for (const double start : {13.0, 26.0}) {
    SCOPED_TRACE(start);
    round.advanceTo(start - 0.1);
    EXPECT_FALSE(nagging());
    round.advanceTo(start);
    EXPECT_TRUE(nagging());
    round.advanceTo(start + 2.9);
    EXPECT_TRUE(nagging());
    round.advanceTo(start + 3.0);
    EXPECT_FALSE(nagging());
    EXPECT_EQ(hud.hintsText->text(), "Get Hints");
    EXPECT_EQ(hud.hintsText->color(), Color::white());
  }
  round.advanceTo(38.9);
  EXPECT_FALSE(nagging());
  round.advanceTo(39.0);
  EXPECT_TRUE(nagging());

  // Hints bought during the nag end it; none comes while they run, the next 10 s after.
  round.advanceTo(39.5);
  round.data().setEnergyCount(3);
  round.press(hud.hintsButton);
  const double paidAt = round.tappedAt();
  // The nag must be gone in the frame of the press itself, before the countdown's first text
  // appears 0.1 s later.
  EXPECT_FALSE(nagging());
  round.advance(0.1);
  EXPECT_EQ(hud.hintsText->text(), "01:00");
  EXPECT_EQ(hud.hintsText->color(), Color::white());
  EXPECT_FLOAT_EQ(hud.hintsText->gameObject().localScale().x, 1.0f);
  bool nagged = false;
  // Every frame up to 69.0 s after payment is sampled, so even a one-frame nag during the
  // countdown or the rest after it would be noticed. The next one is due at 69.1 s, which is 59.1
  // + 10.
  while (round.sinceSetUp() < paidAt + 59.1 + 9.9) {
    round.frames(1);
    nagged = nagged || nagging();
  }
  EXPECT_FALSE(nagged);
  round.advanceTo(paidAt + 59.1 + 10.0);
  EXPECT_TRUE(nagging());
}

TEST(HudAutoBoost, FiveEnergyTurnsItOnAndFourOpensTheEnergyShop) {
  struct Case {
    int energy;
    bool on;
  };
  for (const Case c : {Case{5, true}, Case{4, false}}) {
    SCOPED_TRACE(c.energy);
    HudRound round({.seed = 38});
    round.advanceTo(kPlayable);
    UIControllerG& hud = HudRound::hud();
    const auto* picture = hud.autoBoostButton->gameObject().getComponent<platform::Sprite>();
    EXPECT_EQ(hud.autoBoostCostSprite->spriteName(), "gameplay/energy_1Small");
    // The price shown is the price taken.
    EXPECT_EQ(hud.autoBoostCostSprite->gameObject()
                  .find("price")
                  ->getComponent<platform::Label>()
                  ->text(),
              "5");
    round.data().setEnergyCount(c.energy);

    // The wallet goes from 5 to 0 in one case and stays at 4 in the other, one short of the price.
    // Once bought, the boost shows its "on" picture and its button and price go away, so it cannot
    // be bought twice.
    round.press(hud.autoBoostButton);
    EXPECT_EQ(round.data().getEnergyCount(), c.on ? 0 : c.energy);
    EXPECT_EQ(round.openDialogs(kBuyEnergy), c.on ? 0u : 1u);
    EXPECT_EQ(picture->spriteName(), c.on ? "gameplay/boost_on" : "gameplay/autoBoostButton");
    EXPECT_EQ(hud.autoBoostButton->interactable(), !c.on);
    EXPECT_EQ(hud.autoBoostCostSprite->gameObject().activeSelf(), !c.on);
  }
}

TEST(HudAutoBoost, BoughtOnAFullBarItFiresTheBoostAtOnceForFree) {
  HudRound round({.seed = 39, .cards = 2});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  // After the 5 for the auto-boost, 1 is left, which is exactly what a paid boost costs. If the
  // boost fired below were charged for, the wallet would read 0 instead of 1.
  round.data().setEnergyCount(6);
  fillBar(round);
  ASSERT_TRUE(hud.energyButton->interactable());
  const std::vector<int> before = extrasPerCard(round, 2);

  round.press(hud.autoBoostButton);
  EXPECT_EQ(round.data().getEnergyCount(), 1);
  EXPECT_EQ(extrasPerCard(round, 2), plusOne(before));
  EXPECT_FALSE(hud.readyAnim->activeSelf());
  EXPECT_FALSE(hud.energyButton->interactable());
}

// The step count reads 3 from the moment the third step starts until the drain ends:
// buying the auto-boost then must not pay a second boost for the same bar.
TEST(HudAutoBoost, OneFullBarPaysOneBoostWheneverTheAutoBoostIsBought) {
  enum class When { ThirdStepMoving, BarDrainingAfterAPaidBoost };
  for (const When when : {When::ThirdStepMoving, When::BarDrainingAfterAPaidBoost}) {
    SCOPED_TRACE(static_cast<int>(when));
    HudRound round({.seed = 39, .cards = 2});
    round.advanceTo(8.0);  // the starting prizes are on the cards
    UIControllerG& hud = HudRound::hud();
    round.data().setEnergyCount(6);
    // Counted before any daub, so both cases measure their boosts from the same starting point.
    const std::vector<int> before = extrasPerCard(round, 2);
    (void)round.heard();
    for (std::size_t c : calledCells(round, 3)) round.tapCell(c);
    if (when == When::ThirdStepMoving) {
      // The third step lasts from 1.2 to 1.8 s after the first daub, so this lands inside it: the
      // count already reads 3, but the bar is still moving and its button is off.
      round.advance(1.35);
      ASSERT_EQ(hud.countEnergy, 3);
      ASSERT_FALSE(hud.canMove);
      ASSERT_FALSE(hud.energyButton->interactable());
    } else {
      round.advance(2.0);
      round.press(hud.energyButton);
      ASSERT_EQ(round.data().getEnergyCount(), 5);
      // The paid boost has taken 1 energy and the 30 s drain is one second in, with the step count
      // still at 3.
      round.advance(1.0);
    }
    // This is 6 when the third step is moving and 5 after the paid boost, so buying leaves 1 or 0.
    const int energyBeforeBuying = round.data().getEnergyCount();

    round.press(hud.autoBoostButton);
    // Long enough for a third step still moving to finish and fire the auto-boost, and for a wrong
    // second boost to show itself.
    round.advance(2.0);
    EXPECT_EQ(round.data().getEnergyCount(), energyBeforeBuying - 5);
    EXPECT_EQ(extrasPerCard(round, 2), plusOne(before));
    EXPECT_EQ(timesOf(round.heard(), "Audio/SFX/energy_full").size(), 1u);
    EXPECT_FALSE(hud.readyAnim->activeSelf());
    // If the boost fired only when the third step ended, that was within half a second of the
    // purchase, so 2 s and 30 s together cover the whole drain.
    round.advance(30.0);
    EXPECT_NEAR(hud.energyFill->fillAmount(), 0.0f, 1e-4);

    // The next bar is the auto-boost's, free.
    fillBar(round);
    EXPECT_EQ(extrasPerCard(round, 2), plusOne(plusOne(before)));
    EXPECT_EQ(round.data().getEnergyCount(), energyBeforeBuying - 5);
  }
}

TEST(HudAutoBoost, OnWithNoEnergyLeftEveryFullBarStillFires) {
  HudRound round({.seed = 40, .cards = 2});
  round.advanceTo(5.5);  // after the starting prizes
  UIControllerG& hud = HudRound::hud();
  // Buying takes the whole wallet, so any charge for a later boost would have to open the shop,
  // which is checked for each bar.
  round.data().setEnergyCount(5);
  round.press(hud.autoBoostButton);
  ASSERT_EQ(round.data().getEnergyCount(), 0);

  // The second pass shows that the auto-boost stays on after firing once and that a drained bar
  // can be filled again.
  for (int bar = 0; bar < 2; ++bar) {
    SCOPED_TRACE(bar);
    const std::vector<int> before = extrasPerCard(round, 2);
    (void)round.heard();
    fillBar(round);
    EXPECT_EQ(timesOf(round.heard(), "Audio/SFX/energy_full").size(), 1u);
    EXPECT_EQ(extrasPerCard(round, 2), plusOne(before));
    EXPECT_EQ(round.data().getEnergyCount(), 0);
    EXPECT_EQ(round.openDialogs(kBuyEnergy), 0u);
    EXPECT_FALSE(hud.readyAnim->activeSelf());
    EXPECT_FALSE(hud.energyButton->interactable());
    round.advance(30.5);  // drained
    EXPECT_NEAR(hud.energyFill->fillAmount(), 0.0f, 1e-4);
  }
}

TEST(HudCheckNumbers, APressPaysTwiceTheMultiplierAndDaubsEveryCalledNumber) {
  struct Case {
    int multiplier;
    int tickets;
    bool pays;
    bool enoughAfter;
  };
  // The price left over exactly still pays for the next press.
  for (const Case c : {Case{4, 8, true, false}, Case{4, 7, false, false}, Case{1, 4, true, true},
                       Case{1, 3, true, false}}) {
    SCOPED_TRACE(std::to_string(c.multiplier) + " x " + std::to_string(c.tickets));
    HudRound round({.seed = 41, .multiplier = c.multiplier, .cards = 2});
    round.advanceTo(kPlayable);
    UIControllerG& hud = HudRound::hud();
    const std::string offer =
        "Check numbers for  " + std::to_string(2 * c.multiplier) + "          ";
    // The spaces are part of the label's text and are compared too, so changing the padding in the
    // HUD breaks this check.
    EXPECT_EQ(hud.checkNumbersText->text(), offer);
    for (int ball = 0; ball < 10; ++ball) round.callBall();
    round.data().setTickestCount(c.tickets);
    const auto undaubed = [&round] {
      int n = 0;
      for (std::size_t card = 0; card < 2; ++card) {
        for (std::size_t i = 0; i < kCellCount; ++i)
          n += calledUndaubed(round, round.cell(i, card));
      }
      return n;
    };
    const int before = undaubed();
    // Without at least one undaubed number, the zero expected after a paid press would prove
    // nothing.
    ASSERT_GT(before, 0);

    round.press(hud.checkNumbersButton);
    EXPECT_EQ(round.data().getTicketsCount(), c.pays ? c.tickets - 2 * c.multiplier : c.tickets);
    EXPECT_EQ(undaubed(), c.pays ? 0 : before);
    // A refused press leaves the offer standing. Only a paid press that leaves less than the price
    // turns the button off.
    const bool usable = !c.pays || c.enoughAfter;
    EXPECT_EQ(hud.checkNumbersText->text(), usable ? offer : "You have not enought  ");
    EXPECT_EQ(hud.checkNumbersButton->interactable(), usable);

    if (c.pays && !c.enoughAfter) {
      // Off for the rest of the round, whatever the wallet holds later.
      round.data().setTickestCount(50);
      for (int ball = 0; ball < 6; ++ball) round.callBall();
      // Counted again because the new balls may have added undaubed cells. The press on the
      // disabled button must leave this new number alone.
      const int now = undaubed();
      round.press(hud.checkNumbersButton);
      EXPECT_EQ(round.data().getTicketsCount(), 50);
      EXPECT_EQ(undaubed(), now);
    }
  }
}

TEST(HudMoveButton, ThreeOrFourCardsOnASmallScreenToggleBetweenTheRows) {
  const platform::DeviceInfo compact{2340, 1080, 420};
  const platform::DeviceInfo crop{};  // 1280 x 720 at 160
  const platform::DeviceInfo full{2560, 1600, 300};
  struct Case {
    const char* name;
    platform::DeviceInfo device;
    int cards;
    bool shown;
  };
  for (const Case& c :
       {Case{"compact, 2 cards", compact, 2, false}, Case{"compact, 3 cards", compact, 3, true},
        Case{"compact, 4 cards", compact, 4, true}, Case{"crop, 4 cards", crop, 4, true},
        Case{"full, 4 cards", full, 4, false}}) {
    SCOPED_TRACE(c.name);
    HudRound round({.seed = 42, .cards = c.cards, .device = c.device});
    round.advanceTo(kPlayable);
    UIControllerG& hud = HudRound::hud();
    platform::GameObject& button = hud.moveButton->gameObject();
    EXPECT_EQ(button.activeInHierarchy(), c.shown);
    if (!c.shown) continue;
    const auto* picture = button.getComponent<platform::Sprite>();
    EXPECT_EQ(picture->spriteName(), "gameplay/button_downSmall");
    // The resting heights are kept from before the first press, so the return trip is compared
    // with the true start and not merely with the shifted position less 8.55.
    std::vector<float> rest;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.cards); ++i) {
      rest.push_back(round.card(i).gameObject().localPosition().y);
    }

    round.press(hud.moveButton);
    EXPECT_EQ(picture->spriteName(), "gameplay/button_upSmall");
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // Every card moves by the same amount, so the rows keep their spacing, and the move is
      // complete in the frame of the press.
      EXPECT_NEAR(round.card(i).gameObject().localPosition().y, rest[i] + 8.55f, 1e-4);
    }
    round.press(hud.moveButton);
    EXPECT_EQ(picture->spriteName(), "gameplay/button_downSmall");
    for (std::size_t i = 0; i < rest.size(); ++i) {
      EXPECT_NEAR(round.card(i).gameObject().localPosition().y, rest[i], 1e-4);
    }
  }
}

// The back key during a video closes the video, as on a phone: the round beneath does
// not see it (no leave dialog opens under the video), and the video gives nothing.
TEST(HudVideos, TheBackKeyClosesTheVideoAndNothingBeneathIt) {
  HudRound round({.seed = 44, .videos = VideoMode::Ready});
  round.advanceTo(6.0);  // from now on the back key asks to leave the room
  UIControllerG& hud = HudRound::hud();
  round.press(hud.hintsButton);
  ASSERT_TRUE(round.video()->showing());

  round.engine().input().queueBack();
  // The second frame gives a key press that was not used up by the video a chance to reach the
  // round and open the leave dialog.
  round.frames(2);
  EXPECT_FALSE(round.video()->showing());
  EXPECT_EQ(round.openDialogs("exitDialog(Clone)"), 0u);
  // Leaves time for a reward to arrive late, so the check on the hints below means something.
  round.advance(1.0);
  EXPECT_FALSE(hud._hintsActive);
  EXPECT_EQ(round.engine().sceneName(), "GameplayScene");

  // With no video showing, the same key does open the dialog. This proves that the round was
  // listening and that the video alone kept the first press from it.
  round.engine().input().queueBack();
  round.frames(1);
  EXPECT_EQ(round.openDialogs("exitDialog(Clone)"), 1u);
}

TEST(HudVideos, AVideoPaysForHintsAndOneClosedEarlyGivesNoAutoBoost) {
  HudRound round({.seed = 43, .videos = VideoMode::Ready});
  round.advanceTo(kPlayable);
  UIControllerG& hud = HudRound::hud();
  platform::RewardedVideo& video = *round.video();
  // With an empty wallet, hints that start can only have been paid for by the video.
  round.data().setEnergyCount(0);
  EXPECT_EQ(hud.hintsText->text(), "Get Hints");
  EXPECT_EQ(hud.hintsCostSprite->spriteName(), "gameplay/camera");
  EXPECT_EQ(hud.autoBoostCostSprite->spriteName(), "gameplay/camera");
  EXPECT_FALSE(hud.autoBoostCostSprite->gameObject().child(0)->activeSelf());

  round.press(hud.hintsButton);
  ASSERT_TRUE(video.showing());
  // Lets the clip play to its very end, which is what earns the reward. The further 0.2 s below
  // covers the countdown's first text.
  round.advance(platform::RewardedVideo::kLengthSeconds + 0.2);
  ASSERT_FALSE(video.showing());
  round.advance(0.2);
  EXPECT_EQ(hud.hintsText->text(), "01:00");
  EXPECT_FALSE(hud.hintsButton->interactable());
  EXPECT_EQ(round.data().getEnergyCount(), 0);
  EXPECT_EQ(round.openDialogs(kBuyEnergy), 0u);

  round.press(hud.autoBoostButton);
  ASSERT_TRUE(video.showing());
  round.advance(1.0);
  // Closing the video by hand partway through is the unrewarded ending, so the button must remain
  // off, pressable and still showing its price picture.
  video.close();
  round.advance(0.5);
  const auto* picture = hud.autoBoostButton->gameObject().getComponent<platform::Sprite>();
  EXPECT_EQ(picture->spriteName(), "gameplay/autoBoostButton");
  EXPECT_TRUE(hud.autoBoostButton->interactable());
  EXPECT_TRUE(hud.autoBoostCostSprite->gameObject().activeSelf());
}

}  // namespace
}  // namespace bingo::round
