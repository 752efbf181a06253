/*
 * Fills the winners' panel one row at a time. An accepted addPlayer call takes the next place,
 * looks up its prize, slides a row up into position and lets that row's setData fill in crown,
 * amounts, avatar and name. Rivals' rows may borrow a name and picture from the panel, which steps
 * through two cycling indexes. The name list is filled in awake and the starting points are drawn
 * in start, so both belong before the first addPlayer.
 */
#include "round/WinPlayersPanelController.h"

#include <algorithm>
#include <cctype>

#include "data/GameDataController.h"
#include "data/Saturating.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "round/BingoRules.h"
#include "round/RoundTemplates.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<WinPlayersPanelController>;
}

const std::vector<std::string>& rivalDisplayNames() {
  // Holds 66 entries to match the indexes 0 to 65 that start draws from; change the two together.
  static const std::vector<std::string> names{
      "Mia",    "LUKE",  "Rosie",    "benny_22", "Ava",    "TOM",     "Lily",  "Max",    "Grace",
      "SAM",    "Olive", "Jack",     "Ella",     "LEO",    "Ruby",    "Finn",  "Maisie", "ZOE",
      "Archie", "Daisy", "Noah",     "Poppy",    "JAKE",   "Ivy",     "Oscar", "Luna",   "ted_uk",
      "Holly",  "Milo",  "AMBER",    "Freddie",  "Willow", "Alfie",   "Nina",  "GUS",    "Hazel",
      "Ollie",  "Bea",   "Dottie",   "RAY",      "Mabel",  "Kit",     "Penny", "Reggie", "JUNE",
      "Stan",   "Wendy", "bingo_bo", "Cleo",     "Barney", "LOTTIE",  "Hugo",  "Fern",   "Duke",
      "Gemma",  "PIP",   "Marge",    "Ziggy",    "Tilly",  "sunny_b", "Nell",  "CHAZ",   "Bonnie",
      "Rex",    "Flo",   "Dotty_x"};
  return names;
}

void WinPlayer::setData(int placeNumber, const std::string& name, int coinsCount,
                        int ticketsCount) {
  if (crownSprite != nullptr) {
    crownSprite->gameObject().setActive(placeNumber <= 3);
    crownSprite->setSpriteName("gameplay/crown_" + std::to_string(placeNumber));
  }
  if (coinsCountLabel != nullptr) coinsCountLabel->setText(std::to_string(coinsCount));
  if (ticketsCountLabel != nullptr) ticketsCountLabel->setText(std::to_string(ticketsCount));
  auto* panel = WinPlayersPanelController::instance();
  std::string avatarName = "default";
  std::string shownName = name;
  // The player's own row skips the roll, so it takes nothing from the gameplay random stream and
  // keeps the default picture. For a rival, a roll of 0 to 69 swaps in the panel's next avatar and
  // name; a higher one leaves the name as passed.
  if (name != "You" && engine().random().gameplay().range(0, 99) <= 69 && panel != nullptr) {
    avatarName = std::to_string(panel->getAvatarIndex());
    shownName = panel->getName();
  }
  if (avatar != nullptr) avatar->setSpriteName("avatars/" + avatarName);
  if (nameLabel != nullptr) nameLabel->setText(shownName);
}

WinPlayersPanelController* WinPlayersPanelController::instance() {
  return Instance::get();
}

void WinPlayersPanelController::awake() {
  Instance::claimNewest(*this);
  names = rivalDisplayNames();
}

void WinPlayersPanelController::onDestroy() {
  Instance::release(*this);
}

void WinPlayersPanelController::start() {
  randomAvatar = engine().random().gameplay().range(1, 26);
  randomNames = engine().random().gameplay().range(0, 65);
  count = 3;
}

void WinPlayersPanelController::addPlayer(const std::string& name) {
  // Places count from zero here, so with count at 3 the calls for places 0, 1 and 2 pass and a
  // fourth is dropped.
  if (place >= count) return;
  const auto* dataConst = data::GameDataController::instance();
  const int multiplier = dataConst != nullptr ? dataConst->themeMultiplier : 1;
  const auto prize = placePrize(place, multiplier);
  // Leaves before place and yPos move, so the place stays open for a later call.
  if (!prize) return;
  // The prize joins the round's totals before the row is made, so it counts even if no row can be
  // instantiated.
  if (name == "You") {
    if (auto* data = data::GameDataController::instance()) {
      data::countUp(data->roundCoinsCount, prize->coins);
      data::countUp(data->roundTicketsCount, prize->tickets);
    }
  }
  if (platform::GameObject* row = engine().instantiate(kWinPlayerTemplate, &gameObject())) {
    row->setLocalPosition({xPos, -5.0f, -0.01f});
    if (auto* winner = row->getComponent<WinPlayer>()) {
      winner->setData(place + 1, name, prize->coins, prize->tickets);
    }
    engine()
        .tweens()
        .moveLocal(*row, {xPos, yPos, -0.01f}, 0.5f)
        .setEase(platform::Ease::EaseOutBack);
  }
  // The next row lands 1.1 lower: starting from 0.33, the three rows sit at 0.33, -0.77 and -1.87.
  yPos -= 1.1f;
  ++place;
  if (auto* audio = sound::AudioManager::instance()) audio->playBingoLeft(1);
}

std::string WinPlayersPanelController::getName() {
  ++randomNames;
  // The index has already stepped: from 65 it becomes 66, the list's size, and wraps to 0. An
  // empty list gives an empty name.
  if (randomNames >= static_cast<int>(names.size())) randomNames = 0;
  std::string name = names.empty() ? "" : names[static_cast<std::size_t>(randomNames)];
  // tolower is undefined for negative values, hence the unsigned char. "LUKE" comes out as "luke".
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return name;
}

int WinPlayersPanelController::getAvatarIndex() {
  randomAvatar = randomAvatar >= 26 ? 1 : randomAvatar + 1;
  return randomAvatar;
}

}  // namespace bingo::round
