#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Engine;
class Label;
}  // namespace bingo::platform

namespace bingo::round {

// "Round details" over the results: the balls in call order and, per card, its daubs,
// the daubs that did not count and why, and the line a bad bingo was missing.
class RoundDetailsDialog : public platform::Behaviour {
 public:
  platform::Label* callsTitle = nullptr;
  platform::Label* callsLabel = nullptr;
  platform::Label* cardsLabel = nullptr;
  platform::Button* backButton = nullptr;

  // Fills the page from the last round's record.
  void show();

  static constexpr int kBallsPerLine = 15;
  // Dialog buttons are drawn 0.9 high; their touch areas reach 48 dp on the short screens.
  static constexpr float kTouchHeight = 1.25f;

 protected:
  void onEnable() override;
  void onDisable() override;
};

void registerRoundDetailsTemplate(platform::Engine& engine);

}  // namespace bingo::round
