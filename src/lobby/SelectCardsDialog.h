#pragma once

#include <array>

#include "data/Prices.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Weak.h"

namespace bingo::platform {
class Button;
class Engine;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::lobby {

// The card choice before a round: one to four cards at their prices in tickets, then
// a short wait "for other players" before the round loads.
class SelectCardsDialog : public platform::Behaviour {
 public:
  platform::Label* title = nullptr;
  platform::Label* timerLabel = nullptr;
  platform::GameObject* timerObj = nullptr;
  platform::Button* oneTicketButton = nullptr;
  platform::Button* twoTicketButton = nullptr;
  platform::Button* threeTicketButton = nullptr;
  platform::Button* fourTicketButton = nullptr;
  platform::Button* playButton = nullptr;
  // The HUD bar's home button (another top-level object), hidden while the cards play.
  platform::Weak<platform::GameObject> homeButton;
  std::array<platform::Sprite*, 4> selectedSprites{};
  bool wasSpinning = false;
  int timerCount = 0;
  int mIndex = data::kCardTickets;
  int ftPrice = 0, stPrice = 0, ttPrice = 0, frtPrice = 0;

  void chooseCards(int n);
  void enableSelected(int id);
  void playClicked();
  void timer();
  void Slots_onStopSpin();

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  [[nodiscard]] int priceOf(int n) const;
  [[nodiscard]] platform::Button* choiceButton(int n) const;
};

// Builds the panel (inactive until the scene manager shows it).
SelectCardsDialog* buildSelectCardsDialog(platform::Engine& engine, platform::GameObject* parent);

}  // namespace bingo::lobby
