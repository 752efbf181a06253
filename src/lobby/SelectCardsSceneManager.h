#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace bingo::lobby {

// The card-selection scene: after a completed round it shows the results first, then
// hands over to the card choice.
class SelectCardsSceneManager : public platform::Behaviour {
 public:
  [[nodiscard]] static SelectCardsSceneManager* instance();

  platform::GameObject* roundOverDialog = nullptr;
  platform::GameObject* selectCardsPanel = nullptr;

  void hideRoundOverShowSelectCards();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};

}  // namespace bingo::lobby
