#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "platform/automation/ObjectQuery.h"
#include "services/Velmora.h"

namespace bingo::lobby {
namespace {

class FreeCreditsButton : public testing::LobbyFixture {
 protected:
  ~FreeCreditsButton() override { services::Velmora::PlaybackError = false; }
  platform::GameObject* button() {
    for (platform::GameObject* o : platform::queryObjects(engine(), "hudBar/freeGreditsButton")) {
      if (!o->isDestroying()) return o;
    }
    return nullptr;
  }
  bool visible() { return button() != nullptr && button()->activeInHierarchy(); }
};

// The bar checks every 3 s: the button follows a video's readiness within that time, and a
// tap on it opens the offer.
TEST_F(FreeCreditsButton, ShownExactlyWhileAVideoIsReady) {
  startGame(platform::VideoMode::Ready);
  seconds(3.05);
  ASSERT_TRUE(visible());

  services::Velmora::PlaybackError = true;  // a failed video: none until the game is resumed
  seconds(3.05);
  EXPECT_FALSE(visible());

  engine().setPaused(true);
  engine().setPaused(false);
  seconds(3.05);
  ASSERT_TRUE(visible());

  tap(*button());
  seconds(1);
  EXPECT_EQ(dialogs().topDialog()->name(), "freeCreditsDialog(Clone)");
}

TEST_F(FreeCreditsButton, HiddenWithoutVideos) {
  for (int i = 0; i < 4; ++i) {
    seconds(3.05);
    EXPECT_FALSE(visible()) << i;
  }
}

}  // namespace
}  // namespace bingo::lobby
