#pragma once

#include "platform/Math.h"

namespace bingo::data {
class GameDataController;
}

namespace bingo::round {

// The three shapes the gameplay screen is laid out for (see data/UiMode.h).
enum class UiLayout { Full, Crop, Compact };

// Full wins over crop: a screen once seen as crop stays crop, and may later also be full.
[[nodiscard]] UiLayout uiLayoutOf(const data::GameDataController* data);

struct Placement {
  platform::Vec3 position;
  float scale = 1;
};

// Where the gameplay scene puts its pieces in one UI mode. Positions are local to the
// piece's parent; an x "from the left" or "from the right" is measured from that edge of
// the screen. The builder places every piece from here once; the HUD only shows and hides.
struct GameplayLayout {
  // The ball shelf: where the balls start (past the home button, 1.75 from the left),
  // the rail under the balls, and the balls on it.
  float ballsFrom;
  platform::Vec3 rail;
  float railWidth, railHeight;
  float ballScale;
  float ballY;
  float ballStep;  // how far the balls slide right for each new ball

  // The right panel's info panel (bingos left, players, cards).
  Placement infoPanel;
  // The big card of called numbers in the left panel, when it shows.
  bool bigTicketShown;
  Placement bigTicket;
  // The move button, shown with more than two cards when the mode has it; a crop screen
  // has it at a fixed x of the HUD rather than from the left.
  bool moveButtonShown;
  bool moveButtonFromLeft;
  float moveButtonX;
  // The boost bar along the bottom.
  Placement boostBar;
  // The winners panel: its height, its title's x, and the rows (x, and y of the first).
  float winnersY;
  float winnersTitleX;
  float winnerRowX;
  float firstWinnerY;
  // The cards' arrangement (round/BingoRules.h, `cardLayout`) has a full and a narrow form.
  bool fullCards;
};

[[nodiscard]] const GameplayLayout& gameplayLayout(UiLayout layout);

}  // namespace bingo::round
