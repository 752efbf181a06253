// The gameplay screen in each UI mode: every piece stays where the scene put it, and a
// screen that is both crop and full is laid out as full throughout.
#include <gtest/gtest.h>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "round/GameplayLayout.h"
#include "round/UIControllerG.h"
#include "round/WinPlayersPanelController.h"

namespace bingo::round {
namespace {
using platform::GameObject;
using testing::RoundSession;

const platform::DeviceInfo kFullScreen{2560, 1600, 300};
const platform::DeviceInfo kCropScreen{1920, 1080, 420};
const platform::DeviceInfo kCompactScreen{2340, 1080, 420};

struct Case {
  const char* name;
  platform::DeviceInfo device;
  bool seenAsCrop;
  UiLayout expected;
};

TEST(GameplayLayout, PiecesStayWhereBuiltAndWinnerRowsLineUpUnderTheTitle) {
  for (const Case& c : {Case{"full", kFullScreen, false, UiLayout::Full},
                        Case{"crop", kCropScreen, false, UiLayout::Crop},
                        Case{"compact", kCompactScreen, false, UiLayout::Compact},
                        Case{"full, seen as crop before", kFullScreen, true, UiLayout::Full}}) {
    SCOPED_TRACE(c.name);
    RoundSession round({.seed = 5, .cards = 3, .device = c.device, .seenAsCrop = c.seenAsCrop});
    UIControllerG& hud = *UIControllerG::insance();
    EXPECT_EQ(hud.layout, c.expected);
    const GameplayLayout& place = gameplayLayout(c.expected);

    // The HUD has started (and decided the mode again); nothing was moved after building.
    EXPECT_EQ(hud.infoPanel->localPosition(), place.infoPanel.position);
    EXPECT_EQ(hud.infoPanel->localScale().x, place.infoPanel.scale);
    EXPECT_EQ(hud.bigTicket->activeSelf(), place.bigTicketShown);
    EXPECT_EQ(hud.moveButton->gameObject().activeSelf(), place.moveButtonShown);

    auto& winners = *WinPlayersPanelController::instance();
    const GameObject* title = winners.gameObject().find("title");
    ASSERT_NE(title, nullptr);
    winners.addPlayer("Rival");
    round.advance(1.0);
    const GameObject* row = winners.gameObject().find("winPlayer(Clone)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->localPosition().x, title->localPosition().x);
    EXPECT_EQ(row->localPosition().y, place.firstWinnerY);
  }
}

}  // namespace
}  // namespace bingo::round
