/*
 * Sends reward tokens of five kinds across a headless game and checks the glow that each kind
 * leaves at its target. The fixture registers the clip and reward templates on a freshly launched
 * engine, and the test then steps game time by hand, looking before, during and after the glow.
 */
#include <gtest/gtest.h>

#include "ServicesHarness.h"
#include "clips/ClipTemplates.h"
#include "clips/Glow.h"
#include "rewards/RewardObj.h"

namespace bingo::services {
namespace {

class RewardTokensTest : public testing::ServicesHarness {
 protected:
  void SetUp() override {
    launch();
    clips::registerClipTemplates(engine());
    rewards::registerRewardTemplates(engine());
  }
  std::vector<clips::Glow*> glows() {
    std::vector<clips::Glow*> out;
    for (platform::GameObject* o : platform::queryObjects(engine(), "glow(Clone)")) {
      // An object marked for destruction can still turn up in the query and must not count as a
      // live glow.
      if (!o->isDestroying()) out.push_back(o->getComponent<clips::Glow>());
    }
    return out;
  }
};

// Each token bursts into its kind's glow where it lands, and says so once.
TEST_F(RewardTokensTest, EveryTokenGlowsOnArrival) {
  const struct {
    int kind;
    const char* label;
  } kinds[] = {{1, "startCoinGlow"},
               {2, "startTicketGlow"},
               {3, "startEnergyGlow"},
               {4, "startKeyGlow"},
               {5, "startStarGlow"}};
  for (const auto& k : kinds) {
    int arrivals = 0;
    rewards::RewardObj::onRewardDestroyed.add(this, [&arrivals] { ++arrivals; });
    rewards::sendRewardTokens(engine(), k.kind, {-3, -2, -5}, {4, 4, -5});
    // 0.45 s is 27 frames and 0.1 s is 6 more, so the glow has to start between frames 27 and 33.
    seconds(0.45);
    EXPECT_TRUE(glows().empty()) << k.kind;
    seconds(0.1);
    ASSERT_EQ(glows().size(), 1u) << k.kind;
    const clips::Glow* glow = glows().front();
    EXPECT_EQ(glow->labelName, k.label);
    EXPECT_NEAR(glow->gameObject().worldPosition().x, 4, 1e-3);
    EXPECT_NEAR(glow->gameObject().worldPosition().y, 4, 1e-3);
    seconds(2);
    EXPECT_EQ(arrivals, 10) << k.kind;
    seconds(0.5);
    EXPECT_TRUE(glows().empty()) << k.kind;
    // The handler refers to this pass's arrivals counter, so it has to go before the counter
    // leaves scope.
    rewards::RewardObj::onRewardDestroyed.remove(this);
  }
}

}  // namespace
}  // namespace bingo::services
