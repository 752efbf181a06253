/*
 * Shows what the round brought, moves it into the player's totals and sends the player on. The
 * amounts live in the round counters of GameDataController: start displays them, then a chain of
 * timed calls flies tokens to the HUD and credits one kind after another, clearing its counter.
 * The OK button appears after the last credit, because okClicked wipes the round data and anything
 * not yet credited would be lost. The template at the end builds the dialog and wires the fields
 * the methods use.
 */
#include "round/roundOverDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameDataController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuUIController.h"
#include "lobby/SelectCardsSceneManager.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "rewards/RewardObj.h"
#include "round/RoundDetailsDialog.h"
#include "round/RoundTemplates.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {
using data::GameDataController;
using platform::Color;
namespace kit = platform::kit;

// Token kinds, in the order their credits come.
constexpr int kCoins = 1, kTickets = 2, kEnergy = 3, kKeys = 4, kExp = 5;

// Returns a pointer into the game data, so a caller can both read and clear the counter. Any kind
// not listed falls through to energy.
int* counterOf(GameDataController& d, int kind) {
  switch (kind) {
    case kCoins:
      return &d.roundCoinsCount;
    case kTickets:
      return &d.roundTicketsCount;
    case kExp:
      return &d.roundExpCount;
    case kKeys:
      return &d.roundKeysCount;
    default:
      return &d.roundEnergyCount;
  }
}

void setCount(platform::Label* label, int value) {
  if (label != nullptr) label->setText(std::to_string(value));
}
}  // namespace

// The collected flag matters only without a bingo. One bingo has its own singular text; 3 gives
// "You won 3 bingos this round!".
std::string roundOverDialog::headline(int bingos, bool collected) {
  if (bingos <= 0) {
    return collected ? "No bingo this time. Here is what you collected:"
                     : "No bingo this time. Better luck next round!";
  }
  if (bingos == 1) return "Bingo! You won a bingo this round!";
  return "Bingo! You won " + std::to_string(bingos) + " bingos this round!";
}

void roundOverDialog::onEnable() {
  // The dialog itself is the key for its handlers, which lets onDisable remove exactly these and
  // keeps a re-enabled dialog from answering a click twice.
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
  if (detailsButton != nullptr) detailsButton->onClick.add(this, [this] { detailsClicked(); });
}

void roundOverDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
  if (detailsButton != nullptr) detailsButton->onClick.remove(this);
}

void roundOverDialog::start() {
  engine().hooks().reportObjectiveProgress(5, 1);
  engine().hooks().reportObjectiveProgress(15, 1);
  // Stays hidden until okClicked shows it again.
  if (auto* hud = lobby::MainMenuUIController::instance()) hud->hideHomeButton();
  auto* data = GameDataController::instance();
  // Without game data nothing below is scheduled, and the OK button keeps its normal size because
  // the shrinking further down is never reached.
  if (data == nullptr) return;
  // NOTE: the tournament rank joins here once the tournament exists.
  if (headlineLabel != nullptr) {
    const bool collected = data->roundCoinsCount > 0 || data->roundTicketsCount > 0 ||
                           data->roundKeysCount > 0 || data->roundExpCount > 0 ||
                           data->roundEnergyCount > 0;
    headlineLabel->setText(headline(data->roundBingosCount, collected));
    headlineLabel->setColor(data->roundBingosCount > 0 ? palette::kViolet : palette::kCardText);
  }
  // Each counter runs up to its amount, so the eye sees what the round brought.
  for (auto [label, amount] :
       {std::pair{coinsLabel, data->roundCoinsCount},
        std::pair{ticketsLabel, data->roundTicketsCount},
        std::pair{keysLabel, data->roundKeysCount}, std::pair{expLabel, data->roundExpCount},
        std::pair{energyLabel, data->roundEnergyCount}}) {
    // Accepts a null label, so the check can follow it. Kinds that brought nothing stay at 0 and
    // get no tween.
    setCount(label, 0);
    if (label == nullptr || amount <= 0) continue;
    // The tween's callback runs after this loop pass is over, so it captures plain copies. Adding
    // 0.5 rounds to the nearest whole number, 12.6 showing as 13, and the min keeps the display
    // from passing the real amount.
    platform::Label* shown = label;
    const int to = amount;
    engine().tweens().value(
        gameObject(), 0.0f, static_cast<float>(to), kCountUp * 0.9f,
        [shown, to](float v) { setCount(shown, std::min(to, static_cast<int>(v + 0.5f))); });
  }
  // Counted here rather than on OK, so the total that okClicked tests already includes this round.
  data->addTotalGames(1);
  if (pointsObj != nullptr) pointsObj->setActive(data->selectedThemeId == 101);
  // Shrunk to nothing until showOkButton, which holds the player back while the credits are still
  // to come.
  if (okButton != nullptr) okButton->gameObject().setLocalScale({0, 0, 0});
  invoke("startMoveRewards", 1.5f, [this] { startMoveRewards(); });
}

// Gives each kind with an amount a two-second slot and skips the others without a gap. With coins
// and keys won, coins fly at 0 s, keys at 2 s and the OK button comes at 4 s; with nothing won it
// comes at once. The order of the list is the order of the flights.
void roundOverDialog::startMoveRewards() {
  auto* data = GameDataController::instance();
  float t = 0;
  if (data != nullptr) {
    for (int kind : {kCoins, kTickets, kExp, kKeys, kEnergy}) {
      if (*counterOf(*data, kind) <= 0) continue;
      // The kind is part of the name, so the calls waiting at the same time stay distinct.
      invoke("flyOut" + std::to_string(kind), t, [this, kind] { flyOut(kind); });
      t += 2;
    }
  }
  invoke("showOkButton", t, [this] { showOkButton(); });
}

void roundOverDialog::flyOut(int kind) {
  platform::GameObject* from = kind == kCoins     ? coinSprite
                               : kind == kTickets ? ticketSprite
                               : kind == kExp     ? expSprite
                               : kind == kKeys    ? keysSprite
                                                  : energySprite;
  auto* hud = lobby::MainMenuUIController::instance();
  platform::GameObject* to = nullptr;
  if (hud != nullptr) {
    to = kind == kCoins     ? hud->coinSprite
         : kind == kTickets ? hud->ticketSprite
         : kind == kExp     ? hud->expSprite
         : kind == kKeys    ? hud->keySprite
                            : hud->energySprite;
  }
  // The tokens are decoration: if either end is missing they are skipped, while the credit below
  // is still scheduled.
  if (from != nullptr && to != nullptr) {
    const platform::Vec3 a = from->worldPosition();
    const platform::Vec3 b = to->worldPosition();
    rewards::sendRewardTokens(engine(), kind, {a.x, a.y, -2}, b);
  }
  // The delay must stay under the two-second slot in startMoveRewards. The last credit then lands
  // 1.3 s before the OK button starts to appear.
  invoke("credit" + std::to_string(kind), 0.7f, [this, kind] { credit(kind); });
}

void roundOverDialog::credit(int kind) {
  auto* data = GameDataController::instance();
  if (data == nullptr) return;
  // A reference, so that clearing it at the end clears the round counter itself; the amount is
  // copied out first.
  int& counter = *counterOf(*data, kind);
  const int amount = counter;
  auto* hud = lobby::MainMenuUIController::instance();
  switch (kind) {
    case kCoins:
      data->addCoins(amount);
      break;
    case kTickets:
      data->addTickets(amount);
      break;
    case kExp: {
      // Read before the new experience is added, since showPrevLevelStats needs the value from
      // before the change.
      const int before = data->getUserExperience();
      data->addUserExperience(amount);
      if (hud != nullptr) {
        if (data->levelChanged) {
          hud->showPrevLevelStats(before);
        } else {
          hud->updateProgressBar(true);
        }
      }
      break;
    }
    case kKeys:
      data->addKeys(amount);
      break;
    default:
      data->addEnergy(amount);
      break;
  }
  // Emptied once paid out, so a second credit of the same kind would add nothing.
  counter = 0;
}

void roundOverDialog::showOkButton() {
  if (okButton == nullptr) return;
  engine()
      .tweens()
      .scaleLocal(okButton->gameObject(), {1, 1, 1}, 0.5f)
      .setEase(platform::Ease::EaseOutElastic);
}

void roundOverDialog::okClicked() {
  if (auto* hud = lobby::MainMenuUIController::instance()) hud->showHomeButton();
  auto* data = GameDataController::instance();
  // Comes after the credits, which read these counters. The level flag is tested afterwards, to
  // choose between the two ways on.
  if (data != nullptr) data->zeroRoundData();
  auto* manager = lobby::SelectCardsSceneManager::instance();
  if (data != nullptr && data->levelChanged) {
    // The level-up dialog, then the bonus dialog (which clears the flag and hands the
    // player on to the card choice or the lobby).
    auto* dialogs = dialogs::DialogsController::instance();
    // This dialog steps aside first, as the level-up dialog takes over from here. levelChanged
    // stays set on that path because the bonus dialog still has to clear it.
    gameObject().setActive(false);
    if (dialogs != nullptr && dialogs->showNewLeveDialog() != nullptr) return;
    // Without the dialogs the player goes on as the bonus dialog would send them.
    data->levelChanged = false;
    if (manager != nullptr) manager->showSelectCards();
    return;
  }
  if (manager != nullptr) manager->hideRoundOverShowSelectCards();
  // Asked from the second counted round on, and only on this path: a level-up has already returned
  // above.
  if (data != nullptr && data->getTotalGames() >= 2) {
    if (auto* bridge = services::Velmora::instance()) bridge->ShowRateUsDialog();
  }
}

void roundOverDialog::detailsClicked() {
  if (auto* audio = sound::AudioManager::instance()) audio->playBubble();
  // The details page opens as an object of its own; this dialog stays active and its timed calls
  // are left alone.
  platform::GameObject* page = engine().instantiate(kRoundDetailsDialogTemplate);
  if (page == nullptr) return;
  if (auto* details = page->getComponent<RoundDetailsDialog>()) details->show();
}

void registerResultsTemplate(platform::Engine& engine) {
  // The builder keeps a reference to the engine, so the engine has to outlive the registered
  // template.
  engine.registerTemplate(kRoundOverDialogTemplate, [&engine](platform::GameObject& root) {
    auto* dialog = root.addComponent<roundOverDialog>();
    const dialogs::DialogFrame frame =
        dialogs::buildDialogFrame(engine, &root, "Round results", 9, 5.6f);
    // With the frame's close button off, the player leaves through OK, where the round data is
    // cleared and the next screen is chosen.
    frame.closeButton->gameObject().setActive(false);
    root.setLocalPosition({0, -0.4f, -2});
    dialog->headlineLabel = kit::label(engine, &root, "headlineLabel", "", {0, 1.78f, -0.02f},
                                       0.32f, palette::kCardText, platform::FontFace::Text);
    dialog->headlineLabel->setMaxWidth(7.8f);
    // One column of the results. The last two members point at the dialog's own fields, so the
    // loop below fills them while it builds; a new row must pair its icon with the matching
    // fields, and the loop's bound of 5 must grow with it.
    struct Slot {
      const char* name;
      const char* icon;
      const char* caption;
      platform::Label** label;
      platform::GameObject** picture;
    };
    const Slot slots[] = {
        {"coins", "icons/coin", "Coins", &dialog->coinsLabel, &dialog->coinSprite},
        {"tickets", "icons/ticket", "Tickets", &dialog->ticketsLabel, &dialog->ticketSprite},
        {"keys", "icons/key", "Keys", &dialog->keysLabel, &dialog->keysSprite},
        {"exp", "icons/star", "Experience", &dialog->expLabel, &dialog->expSprite},
        {"energy", "icons/energy", "Energy", &dialog->energyLabel, &dialog->energySprite}};
    constexpr Color kOutline = palette::kInk;
    for (int i = 0; i < 5; ++i) {
      const Slot& s = slots[i];
      // Centres five columns 1.6 apart: x runs -3.2, -1.6, 0, 1.6, 3.2.
      const float x = -3.2f + 1.6f * static_cast<float>(i);
      platform::GameObject* slot =
          kit::object(engine, &root, std::string(s.name) + "Slot", {x, 0.35f, -0.02f});
      kit::sprite(engine, slot, "frame", "dialogs/rewardSlot", {0, 0, 0});
      auto* icon = kit::sprite(engine, slot, std::string(s.name) + "Sprite", s.icon,
                               {0, 0.38f, -0.01f}, 0.85f);
      *s.picture = &icon->gameObject();
      auto* caption = kit::label(engine, slot, "caption", s.caption, {0, -0.18f, -0.01f}, 0.2f,
                                 palette::kCardText, platform::FontFace::Text);
      // Narrower than the 1.6 between columns, so neighbouring captions keep a gap; the count
      // below has the same limit.
      caption->setMaxWidth(1.25f);
      auto* count = kit::label(engine, slot, std::string(s.name) + "Label", "0",
                               {0, -0.52f, -0.01f}, 0.34f, Color::white());
      count->setOutline(kOutline, 0.05f);
      count->setMaxWidth(1.25f);
      *s.label = count;
    }
    dialog->pointsObj = kit::object(engine, &root, "pointsObj", {0, -1.05f, -0.02f});
    kit::label(engine, dialog->pointsObj, "text", "Tournament points added!", {0, 0, 0}, 0.3f,
               palette::kCardText, platform::FontFace::Text);
    // Hidden by default; start turns it on for theme 101, the id that checkForBingo also treats as
    // the tournament.
    dialog->pointsObj->setActive(false);
    dialog->okButton = dialogs::buildButton(engine, &root, "okButton", "OK", {1.7f, -1.95f, -0.02f},
                                            dialogs::ButtonStyle::Green);
    dialog->detailsButton =
        dialogs::buildButton(engine, &root, "detailsButton", "Round details",
                             {-1.7f, -1.95f, -0.02f}, dialogs::ButtonStyle::Blue);
    dialog->detailsButton->setSize(2.8f, RoundDetailsDialog::kTouchHeight);
  });
}

}  // namespace bingo::round
