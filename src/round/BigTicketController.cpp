/*
 * Puts a marker on the board for a called ball, at a place worked out from the ball's number
 * alone.
 */
#include "round/BigTicketController.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Singleton.h"
#include "round/RoundTemplates.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<BigTicketController>;
}

BigTicketController* BigTicketController::instance() {
  return Instance::get();
}

void BigTicketController::awake() {
  Instance::claimNewest(*this);
}

void BigTicketController::onDestroy() {
  Instance::release(*this);
}

void BigTicketController::addMarker(int ballNumber) {
  // Numbers fill a column of 15 from the top before moving right. Ball 37 gives column 36 / 15 = 2
  // and row 36 % 15 = 6, so x = -0.6 + 0.63 = 0.03 and y = 2.08 - 1.89 = 0.19.
  const int column = (ballNumber - 1) / 15;
  const int row = (ballNumber - 1) % 15;
  platform::GameObject* marker = engine().instantiate(kSmallTicketTileTemplate, &gameObject());
  if (marker == nullptr) return;
  marker->setLocalPosition({-0.6f + 0.315f * static_cast<float>(column),
                            2.08f - 0.315f * static_cast<float>(row), -0.01f});
  if (auto* tile = marker->getComponent<SmallTicketTile>(); tile != nullptr && tile->numberLabel) {
    tile->numberLabel->setText(std::to_string(ballNumber));
  }
}

}  // namespace bingo::round
