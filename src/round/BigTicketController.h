#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Label;
}

namespace bingo::round {

// A called number's marker on the big card.
class SmallTicketTile : public platform::Behaviour {
 public:
  platform::Label* numberLabel = nullptr;
};

// The 5 x 15 board of called numbers.
class BigTicketController : public platform::Behaviour {
 public:
  [[nodiscard]] static BigTicketController* instance();
  void addMarker(int ballNumber);

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace bingo::round
