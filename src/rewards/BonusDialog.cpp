/*
 * Runs the bonus dialog as a timed chain. The builder lays out two prizes and an OK button at zero
 * scale, awake starts the clip and the slide-in, and a second later showItems grows the prizes.
 * The last prize's tween calls moveRewards, which schedules the token flights, the wallet credits
 * and the button. Clicking OK raises onOkClicked, slides the panel out and ends in removeSelf. The
 * levelChanged flag in the game data picks the title and helps decide whether tickets are paid.
 */
#include "rewards/BonusDialog.h"

#include "data/GameDataController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "rewards/RewardObj.h"
#include "sound/AudioManager.h"

namespace bingo::rewards {
namespace {
using platform::Ease;
using platform::GameObject;
using platform::Vec3;
namespace kit = platform::kit;

// These follow the token numbering in RewardObj, where 2 is a ticket and 1 a coin; GotRewarded
// numbers tickets 4.
constexpr int kTicketKind = 2;
constexpr int kCoinKind = 1;

// Tokens from a prize to its HUD icon (to the top of the screen when no bar is up).
void fly(platform::Engine& engine, GameObject* from, int kind) {
  if (from == nullptr) return;
  const Vec3 a = from->worldPosition();
  GameObject* icon = engine.hooks().hudIcon ? engine.hooks().hudIcon(kind) : nullptr;
  const Vec3 to = icon != nullptr ? icon->worldPosition() : Vec3{0, 4.5f, 0};
  // The target's z plays no part, since startMove sends tokens to z -7.5 itself; here they start
  // at -7.
  sendRewardTokens(engine, kind, {a.x, a.y, -7}, to);
}
}  // namespace

platform::Event BonusDialog::onOkClicked;

void BonusDialog::awake() {
  if (auto* audio = sound::AudioManager::instance()) audio->playBonusDialog();
  loadAndAttach("bonus");
  playLabel("start");
  invoke("idle", 1.0f, [this] { playLabel("idle"); });
  coinsCount = kCoins;
  const auto* data = data::GameDataController::instance();
  // The flag is read but left set, because showItems needs it a second later to decide on the
  // tickets.
  if (titleLabel != nullptr && data != nullptr && data->levelChanged) {
    titleLabel->setText("Level-up bonus!");
  }
  if (coinsLabel != nullptr) coinsLabel->setText("+" + std::to_string(kCoins));
  if (ticketsLabel != nullptr) ticketsLabel->setText("+" + std::to_string(kTickets));
  // Slides in like every dialog.
  const Vec3 p = gameObject().localPosition();
  engine().tweens().moveLocal(gameObject(), {0, p.y, p.z}, 0.4f).setEase(Ease::EaseOutBack);
  invoke("showItems", 1.0f, [this] { showItems(); });
}

void BonusDialog::onEnable() {
  if (okButton != nullptr) okButton->onClick.add(this, [this] { okClicked(); });
}

void BonusDialog::onDisable() {
  if (okButton != nullptr) okButton->onClick.remove(this);
}

void BonusDialog::showItems() {
  auto* data = data::GameDataController::instance();
  // A level-up to level 9 drops the tickets and one to level 10 keeps them; without a level-up the
  // level does not matter.
  if (data != nullptr && data->levelChanged && data->curLevel < kLevelForTickets) {
    _showTicketsReward = false;
  }
  const std::size_t first = _showTicketsReward ? 0 : 1;
  if (!_showTicketsReward && items[0] != nullptr) items[0]->setActive(false);
  float delay = 0.2f;
  for (std::size_t i = first; i < items.size(); ++i) {
    if (items[i] == nullptr) continue;
    platform::Tween tween = engine()
                                .tweens()
                                .scaleLocal(*items[i], {1, 1, 1}, 0.5f)
                                .setEase(Ease::EaseOutElastic)
                                .setDelay(delay);
    // The final slot alone continues the chain, so moveRewards runs once, after the prizes have
    // grown. With tickets the delays are 0.2 s and 0.4 s; without them the coins start at 0.2 s.
    if (i + 1 == items.size()) tween.setOnComplete([this] { moveRewards(); });
    delay += 0.2f;
  }
  // Cleared after its last use here, so that a later bonus dialog is not taken for a level-up one.
  if (data != nullptr) data->levelChanged = false;
}

void BonusDialog::moveRewards() {
  // With tickets the coins follow at 2 s and the button at 4 s; without them the coins go at once
  // and the button comes at 2 s.
  float t = 0;
  if (_showTicketsReward) {
    invoke("createTicketsReward", 0, [this] { createTicketsReward(); });
    t = 2;
  }
  invoke("createCoinsReward", t, [this] { createCoinsReward(); });
  invoke("showButton", t + 2, [this] { showButton(); });
}

void BonusDialog::createTicketsReward() {
  fly(engine(), ticketsPicture, kTicketKind);
  // The first token lands after 0.5 s and the second at 0.7 s, so the credit falls early in the
  // flight, not after the tenth token.
  invoke("addTicketsReward", 0.7f, [] {
    if (auto* data = data::GameDataController::instance()) data->addTickets(kTickets);
  });
}

void BonusDialog::createCoinsReward() {
  fly(engine(), coinsPicture, kCoinKind);
  invoke("addCoinReward", 0.7f, [this] {
    if (auto* data = data::GameDataController::instance()) data->addCoins(coinsCount);
  });
}

void BonusDialog::showButton() {
  if (okButton == nullptr) return;
  engine()
      .tweens()
      .scaleLocal(okButton->gameObject(), {1, 1, 1}, 0.5f)
      .setEase(Ease::EaseOutElastic);
}

void BonusDialog::okClicked() {
  if (_okDone) return;
  // Latched at the first click, so a second one cannot raise the event again or start another
  // slide-out.
  _okDone = true;
  if (okButton != nullptr) okButton->setInteractable(false);
  onOkClicked.invoke();
  if (auto* audio = sound::AudioManager::instance()) audio->playSwipe();
  const Vec3 p = gameObject().localPosition();
  engine()
      .tweens()
      .moveLocal(gameObject(), {-15, p.y, p.z}, 0.3f)
      .setEase(Ease::EaseInBack)
      .setDelay(0.3f)
      .setOnComplete([this] { removeSelf(); });
}

void BonusDialog::removeSelf() {
  if (auto* manager = dialogs::DialogsController::instance()) {
    manager->removeOpenedDialog(&gameObject());
  }
  engine().hooks().handOverToSelectCards();
  engine().destroy(&gameObject());
}

void buildBonusDialog(platform::Engine& engine, GameObject& root) {
  const dialogs::DialogFrame frame =
      dialogs::buildDialogFrame(engine, &root, "Your bonus!", 7.6f, 5.8f);
  frame.closeButton->gameObject().setActive(false);
  auto* dialog = root.addComponent<BonusDialog>();
  // Builds one prize and returns its item, picture object and label. The zero x and y scale hides
  // it until showItems grows it to 1.
  const auto prize = [&](const char* name, const char* icon, float x) {
    GameObject* item = kit::object(engine, &root, name, {x, -0.35f, -0.03f});
    item->setLocalScale({0, 0, 1});
    kit::sprite(engine, item, "slot", "dialogs/rewardSlot", {0, 0.1f, 0}, 1.35f);
    auto* picture = kit::sprite(engine, item, "picture", icon, {0, 0.3f, -0.01f}, 1.8f);
    auto* label =
        kit::label(engine, item, "amount", "+0", {0, -0.55f, -0.02f}, 0.62f, palette::kStarYellow);
    label->setOutline(palette::kInk, 0.07f);
    label->setMaxWidth(1.6f);
    return std::pair{item, std::pair{&picture->gameObject(), label}};
  };
  auto [tickets, t] = prize("ticketsItem", "icons/ticket", -2.35f);
  auto [coins, c] = prize("coinsItem", "icons/coin", 2.35f);
  // The order matters: showItems hides index 0 when no tickets are paid.
  dialog->items = {tickets, coins};
  dialog->titleLabel = frame.title;
  dialog->ticketsPicture = t.first;
  dialog->ticketsLabel = t.second;
  dialog->coinsPicture = c.first;
  dialog->coinsLabel = c.second;
  dialog->okButton = dialogs::buildButton(engine, &root, "okButton", "OK", {0, -2.15f, -0.03f},
                                          dialogs::ButtonStyle::Green);
  dialog->okButton->gameObject().setLocalScale({0, 0, 1});
}

}  // namespace bingo::rewards
