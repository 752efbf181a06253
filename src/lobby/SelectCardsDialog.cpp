/*
 * Lets the player pick one to four cards, charges the tickets, then counts down a random wait and
 * loads the round. buildSelectCardsDialog makes the panel and fills the component's fields; start
 * writes the prices, and the listeners added in onEnable route clicks to chooseCards and
 * playClicked. The choice is kept in the shared game data as ticketsCountToPlay, which playClicked
 * reads back to work out the charge. The round loads from one of two places: timer when the count
 * runs out, or Slots_onStopSpin when a slot spin outlasts the count.
 */
#include "lobby/SelectCardsDialog.h"

#include <cmath>
#include <string>

#include "data/GameDataController.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuUIController.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "rewards/Slots.h"

namespace bingo::lobby {
namespace {
using platform::Color;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;
constexpr Color kText = palette::kCardText;

// Without game data the factor is 1, so a card then costs plain mIndex tickets.
int multiplier() {
  const auto* data = data::GameDataController::instance();
  return data != nullptr ? data->themeMultiplier : 1;
}
}  // namespace

// With a multiplier of 2, three cards cost 3 * mIndex * 2, six times mIndex. The labels, the check
// in chooseCards and the charge in playClicked all go through here, so a change to the formula
// reaches them together.
int SelectCardsDialog::priceOf(int n) const {
  return n * mIndex * multiplier();
}

// n is the number of cards, 1 to 4; any other value also gives the four-card button. The result is
// null while its field is unset, so callers check it.
platform::Button* SelectCardsDialog::choiceButton(int n) const {
  switch (n) {
    case 1:
      return oneTicketButton;
    case 2:
      return twoTicketButton;
    case 3:
      return threeTicketButton;
    default:
      return fourTicketButton;
  }
}

void SelectCardsDialog::onEnable() {
  // The event belongs to the Slots class, not to this dialog, so the entry has to be taken off by
  // hand in onDisable; `this` is the key it is removed by.
  rewards::Slots::onStopSpin.add(this, [this] { Slots_onStopSpin(); });
  for (int n = 1; n <= 4; ++n) {
    // n is captured by value, so each button keeps its own card count after the loop moves on.
    if (platform::Button* b = choiceButton(n)) b->onClick.add(this, [this, n] { chooseCards(n); });
  }
  if (playButton != nullptr) playButton->onClick.add(this, [this] { playClicked(); });
}

void SelectCardsDialog::onDisable() {
  rewards::Slots::onStopSpin.remove(this);
  for (int n = 1; n <= 4; ++n) {
    if (platform::Button* b = choiceButton(n)) b->onClick.remove(this);
  }
  if (playButton != nullptr) playButton->onClick.remove(this);
}

// The labels are filled once, here; the builder leaves them at "0".
void SelectCardsDialog::start() {
  ftPrice = priceOf(1);
  stPrice = priceOf(2);
  ttPrice = priceOf(3);
  frtPrice = priceOf(4);
  const int prices[] = {ftPrice, stPrice, ttPrice, frtPrice};
  for (int n = 1; n <= 4; ++n) {
    platform::Button* b = choiceButton(n);
    if (b == nullptr) continue;
    // Found by child name, which must match the "price" label made in buildSelectCardsDialog. A
    // missing child or label is skipped, and the other prices are still written.
    if (auto* price = b->gameObject().find("price")) {
      if (auto* label = price->getComponent<platform::Label>()) {
        label->setText(std::to_string(prices[n - 1]));
      }
    }
  }
}

void SelectCardsDialog::chooseCards(int n) {
  auto* data = data::GameDataController::instance();
  if (data == nullptr) return;
  // Holding exactly the price is enough. When short, the earlier choice and its highlight stay as
  // they were and the buy dialog opens instead.
  if (data->getTicketsCount() < priceOf(n)) {
    if (auto* dialogs = dialogs::DialogsController::instance()) dialogs->showBuyTicketsDialog();
    return;
  }
  // Only the choice is stored; the tickets are taken in playClicked, so the player can still
  // switch between choices at no cost.
  data->ticketsCountToPlay = n;
  enableSelected(n - 1);
}

// id is the index into selectedSprites, 0 to 3, one less than the number of cards.
void SelectCardsDialog::enableSelected(int id) {
  if (playButton != nullptr && !playButton->gameObject().activeSelf()) {
    playButton->gameObject().setActive(true);
  }
  for (platform::Sprite* s : selectedSprites) {
    if (s == nullptr) continue;
    // Scaling to zero as well as hiding gives the tween below its starting point, so the highlight
    // grows from nothing even when the same choice is tapped again.
    s->gameObject().setLocalScale({0, 0, 0});
    s->gameObject().setActive(false);
  }
  platform::Sprite* chosen = selectedSprites[static_cast<std::size_t>(id)];
  if (chosen == nullptr) return;
  chosen->gameObject().setActive(true);
  engine()
      .tweens()
      .scaleLocal(chosen->gameObject(), {1, 1, 1}, 0.8f)
      .setEase(platform::Ease::EaseOutElastic);
}

void SelectCardsDialog::playClicked() {
  auto* hud = MainMenuUIController::instance();
  if (hud != nullptr) hud->_playClicked = true;
  if (homeButton != nullptr) homeButton->setActive(false);
  if (hud != nullptr) hud->disableButtonsOnPlayClicked();
  auto* data = data::GameDataController::instance();
  // The price is worked out from the stored choice at the moment of the click, before the choice
  // buttons are locked below.
  if (data != nullptr) data->reduceTickets(priceOf(data->ticketsCountToPlay));
  if (playButton != nullptr) {
    // Locked for the whole wait, since another click would charge the tickets again and restart
    // the count.
    playButton->setInteractable(false);
    constexpr Color kGrey = palette::kLockedGrey;
    if (auto* sprite = playButton->gameObject().getComponent<platform::Sprite>())
      sprite->setColor(kGrey);
    if (auto* label = playButton->gameObject().getComponentInChildren<platform::Label>()) {
      label->setText("Waiting");
      label->setColor(kGrey);
    }
  }
  for (int n = 1; n <= 4; ++n) {
    // The round is paid for by now, so the card count must not change during the wait.
    if (platform::Button* b = choiceButton(n)) b->setInteractable(false);
  }
  timerCount = engine().random().gameplay().range(15, 36);
  if (title != nullptr) title->setText("Waiting for other\nplayers");
  if (timerObj != nullptr) {
    timerObj->setActive(true);
    engine()
        .tweens()
        .scaleLocal(*timerObj, {0.6f, 0.6f, 0.6f}, 0.6f)
        .setEase(platform::Ease::EaseOutBack);
  }
  // The first tick has no delay and timer lowers the count before showing it: a draw of 20 first
  // reads 0:19.
  invokeRepeating("timer", 0.0f, 1.0f, [this] { timer(); });
}

void SelectCardsDialog::timer() {
  --timerCount;
  if (timerLabel != nullptr) {
    // Pads single digits by hand: 9 gives "0:09" and 10 gives "0:10". This works only for counts
    // below a minute.
    timerLabel->setText((timerCount <= 9 ? "0:0" : "0:") + std::to_string(timerCount));
  }
  if (timerCount > 0) return;
  cancelInvoke("timer");
  if (title != nullptr) title->setText("Loading room ...");
  const auto* hud = MainMenuUIController::instance();
  if (hud == nullptr || !hud->_slotsSpinning) {
    engine().loadScene("GameplayScene");
  } else {
    // Marks the load as pending: the count is over but the slots still spin, so Slots_onStopSpin
    // loads the round when they stop.
    wasSpinning = true;
  }
}

// A spin that ends before the count does nothing here, as the flag is still false; timer then
// loads the round itself.
void SelectCardsDialog::Slots_onStopSpin() {
  if (wasSpinning) engine().loadScene("GameplayScene");
}

SelectCardsDialog* buildSelectCardsDialog(platform::Engine& engine, platform::GameObject* parent) {
  platform::GameObject* root = kit::object(engine, parent, "selectCardsDialog");
  const dialogs::DialogFrame frame =
      dialogs::buildDialogFrame(engine, root, "Choose your cards", 9.2f, 5.6f);
  frame.closeButton->gameObject().setActive(false);
  root->setLocalPosition({0, -0.45f, -2});
  auto* dialog = root->addComponent<SelectCardsDialog>();
  const auto* data = data::GameDataController::instance();
  const int multiplierNow = data != nullptr ? data->themeMultiplier : 1;
  // The frame's heading shows the bet only in rooms above the base price: a multiplier of 3 reads
  // "Room bet x3".
  frame.title->setText(multiplierNow > 1 ? "Room bet x" + std::to_string(multiplierNow)
                                         : "Choose your cards");
  // A second line below the frame's heading; this is the one playClicked and timer rewrite during
  // the wait.
  dialog->title = kit::label(engine, root, "title", "How many cards will you play?",
                             {0, 1.72f, -0.02f}, 0.34f, kText, platform::FontFace::Text);
  dialog->title->setMaxWidth(7.0f);

  const char* names[] = {"oneTicketButton", "twoTicketButton", "threeTicketButton",
                         "fourTicketButton"};
  for (int n = 1; n <= 4; ++n) {
    // Columns 2.2 apart and centred on the panel: -3.3, -1.1, 1.1 and 3.3.
    const float x = -3.3f + 2.2f * static_cast<float>(n - 1);
    auto* highlight = kit::sprite(engine, root, "selected" + std::to_string(n),
                                  "dialogs/rewardSlot", {x, 0.2f, -0.01f});
    // Larger than the 1.7 by 2.1 slot in front of it, so a yellow rim of 0.125 at the sides and
    // 0.15 above and below shows round the chosen one.
    highlight->setSize(1.95f, 2.4f);
    highlight->setColor(palette::kStarYellow);
    highlight->gameObject().setActive(false);
    dialog->selectedSprites[static_cast<std::size_t>(n - 1)] = highlight;

    auto* slot = kit::sprite(engine, root, names[n - 1], "dialogs/rewardSlot", {x, 0.2f, -0.02f});
    slot->setSize(1.7f, 2.1f);
    auto* button = slot->gameObject().addComponent<platform::Button>(1.7f, 2.1f);
    // A little fan of cards, one per card bought.
    for (int c = 0; c < n; ++c) {
      // Offset from the middle of the fan: four cards give -1.5, -0.5, 0.5 and 1.5, a single card
      // gives 0. It drives the shift, the slight drop at the ends and the tilt, up to 13.5
      // degrees.
      const float spread = static_cast<float>(c) - static_cast<float>(n - 1) / 2.0f;
      auto* card =
          kit::sprite(engine, &slot->gameObject(), "card" + std::to_string(c), "gameplay/card",
                      {spread * 0.22f, 0.3f - std::abs(spread) * 0.03f,
                       -0.01f - 0.001f * static_cast<float>(c)},
                      0.28f);
      card->gameObject().setLocalRotation({0, 0, -spread * 9.0f});
    }
    auto* count = kit::label(engine, &slot->gameObject(), "count",
                             std::to_string(n) + (n == 1 ? " card" : " cards"), {0, -0.42f, -0.03f},
                             0.28f, kText, platform::FontFace::Text);
    (void)count;
    kit::sprite(engine, &slot->gameObject(), "ticketIcon", "icons/ticket", {-0.35f, -0.78f, -0.03f},
                0.4f);
    auto* price = kit::label(engine, &slot->gameObject(), "price", "0", {0.2f, -0.76f, -0.03f},
                             0.36f, palette::kTicketPink);
    price->setOutline(kOutline, 0.04f);
    if (n == 1) dialog->oneTicketButton = button;
    if (n == 2) dialog->twoTicketButton = button;
    if (n == 3) dialog->threeTicketButton = button;
    if (n == 4) dialog->fourTicketButton = button;
  }
  dialog->playButton = dialogs::buildButton(engine, root, "playButton", "Play", {0, -1.85f, -0.02f},
                                            dialogs::ButtonStyle::Green);
  // Hidden until enableSelected shows it, so Play appears only after a choice the player can pay
  // for.
  dialog->playButton->gameObject().setActive(false);

  platform::GameObject* timer = kit::object(engine, root, "timerObj", {3.9f, 2.2f, -0.05f});
  kit::sprite(engine, timer, "ball", "balls/ball_5", {0, 0, 0}, 1.0f);
  dialog->timerLabel =
      kit::label(engine, timer, "timerLabel", "", {-0.06f, 0.08f, -0.01f}, 0.55f, kOutline);
  // Starts at zero scale so that playClicked can pop it up to 0.6.
  timer->setLocalScale({0, 0, 0});
  timer->setActive(false);
  dialog->timerObj = timer;
  return dialog;
}

}  // namespace bingo::lobby
