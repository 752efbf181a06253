#include "round/GameplayLayout.h"

#include "data/GameDataController.h"

namespace bingo::round {
namespace {

constexpr GameplayLayout kFull{
    .ballsFrom = 2.86f,
    .rail = {1.1f, 0.03f, 0.01f},
    .railWidth = 9.2f,
    .railHeight = 1.15f,
    .ballScale = 0.9f,
    .ballY = 0.03f,
    .ballStep = 0.99f,
    .infoPanel = {{2.7f, -0.25f, 0}, 1.0f},
    .bigTicketShown = true,
    .bigTicket = {{-1.7f, -1.0f, -0.01f}, 1.0f},
    .moveButtonShown = false,
    .moveButtonFromLeft = true,
    .moveButtonX = 0.9f,
    // High enough that the "AUTO" caption under its button (0.94 below the bar's line at
    // scale 1, outline included) stays on screen.
    .boostBar = {{0.9f, -4.24f, 0}, 0.8f},
    .winnersY = 0.3f,
    .winnersTitleX = 1.85f,
    .winnerRowX = 1.85f,
    .firstWinnerY = -0.25f,
    .fullCards = true,
};

constexpr GameplayLayout kCrop{
    .ballsFrom = 2.5f,
    .rail = {2.9f, -0.13f, 0.01f},
    .railWidth = 12.2f,
    .railHeight = 1.5f,
    .ballScale = 1.2f,
    .ballY = -0.13f,
    .ballStep = 1.35f,
    // Lower than elsewhere, and the winners go down with it.
    .infoPanel = {{2.6f, -0.76f, 0}, 1.0f},
    .bigTicketShown = false,
    .bigTicket = {{-1.9f, -0.45f, 0.49f}, 0.9f},
    .moveButtonShown = true,
    .moveButtonFromLeft = false,
    .moveButtonX = 5.33f,
    .boostBar = {{0.4f, -4.15f, 0}, 0.85f},
    .winnersY = -0.15f,
    .winnersTitleX = 1.3f,
    .winnerRowX = 1.3f,
    .firstWinnerY = -0.5f,
    .fullCards = false,
};

constexpr GameplayLayout kCompact{
    .ballsFrom = 2.5f,
    .rail = {2.9f, -0.13f, 0.01f},
    .railWidth = 12.2f,
    .railHeight = 1.5f,
    .ballScale = 1.2f,
    .ballY = -0.13f,
    .ballStep = 1.35f,
    .infoPanel = {{2.6f, -0.25f, 0}, 1.0f},
    // 1.4 right of the move button (the left panel stands 4.2 from the left edge, the
    // button 0.9), at the cards' depth (z -0.01 in the scene, the HUD being at -0.5).
    .bigTicketShown = true,
    .bigTicket = {{-1.9f, -0.45f, 0.49f}, 0.9f},
    .moveButtonShown = true,
    .moveButtonFromLeft = true,
    .moveButtonX = 0.9f,
    .boostBar = {{0.4f, -4.0f, 0}, 1.0f},
    .winnersY = 0.3f,
    .winnersTitleX = 1.85f,
    .winnerRowX = 1.85f,
    .firstWinnerY = -0.5f,
    .fullCards = false,
};

}  // namespace

UiLayout uiLayoutOf(const data::GameDataController* data) {
  if (data == nullptr) return UiLayout::Compact;
  if (data->isFullUI) return UiLayout::Full;
  return data->isCropUI ? UiLayout::Crop : UiLayout::Compact;
}

const GameplayLayout& gameplayLayout(UiLayout layout) {
  switch (layout) {
    case UiLayout::Full:
      return kFull;
    case UiLayout::Crop:
      return kCrop;
    case UiLayout::Compact:
      break;
  }
  return kCompact;
}

}  // namespace bingo::round
