// The gameplay screen in each UI mode: every piece stays where the scene put it, and a
// screen that is both crop and full is laid out as full throughout.
#include <gtest/gtest.h>

#include "RoundSession.h"
#include "data/GameDataController.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Label.h"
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

// Every shown label of the boost bar (the "AUTO" caption under its button most of all,
// being the lowest) is drawn whole inside the screen in each UI mode.
void expectLabelsInside(const GameObject& object, const platform::Camera& cam) {
  if (!object.activeInHierarchy()) return;
  if (const auto* label = object.getComponent<platform::Label>(); label != nullptr) {
    SCOPED_TRACE(label->text());
    const platform::Vec3 at = object.worldPosition();
    const platform::Vec3 scale = object.worldScale();
    const float drawn = label->fittedSize();
    const float halfHeight = (drawn / 2 + label->outlineWidth()) * scale.y;
    const float halfWidth =
        (label->naturalWidth() * drawn / label->size() / 2 + label->outlineWidth()) * scale.x;
    EXPECT_GE(at.y - halfHeight, cam.bottom());
    EXPECT_LE(at.y + halfHeight, cam.top());
    EXPECT_GE(at.x - halfWidth, cam.left());
    EXPECT_LE(at.x + halfWidth, cam.right());
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) expectLabelsInside(*object.child(i), cam);
}

TEST(GameplayLayout, TheBoostBarsLabelsAreInsideTheScreenInEveryMode) {
  for (const Case& c : {Case{"full", kFullScreen, false, UiLayout::Full},
                        Case{"crop", kCropScreen, false, UiLayout::Crop},
                        Case{"compact", kCompactScreen, false, UiLayout::Compact}}) {
    SCOPED_TRACE(c.name);
    RoundSession round({.seed = 5, .cards = 3, .device = c.device});
    const GameObject* bar = UIControllerG::insance()->gameObject().find("boostBar");
    ASSERT_NE(bar, nullptr);
    const GameObject* autoCaption = bar->find("autoBoostButton/caption");
    ASSERT_NE(autoCaption, nullptr);
    ASSERT_TRUE(autoCaption->activeInHierarchy());
    expectLabelsInside(*bar, round.engine().camera());
  }
}

}  // namespace
}  // namespace bingo::round
