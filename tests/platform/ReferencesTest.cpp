// Weak handles, the one singleton pattern, the check macro and the engine's hooks.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Check.h"
#include "platform/Singleton.h"
#include "platform/Weak.h"

namespace bingo::platform {
namespace {

// Gives the test a component type of its own, so that Weak is tried on a Behaviour as well as on a
// GameObject.
class Held : public Behaviour {};

class KeptOne : public Behaviour {
 public:
  static KeptOne* instance() { return Singleton<KeptOne>::get(); }

 protected:
  // The first copy to wake takes the slot. A later copy loses, and its object is already marked
  // for destruction when addComponent returns, which the test checks before running a frame.
  void awake() override { Singleton<KeptOne>::claimFirst(*this, true); }
  void onDestroy() override { Singleton<KeptOne>::release(*this); }
};

class SceneOne : public Behaviour {
 public:
  static SceneOne* instance() { return Singleton<SceneOne>::get(); }

 protected:
  // Here the latest copy to wake takes the slot over, and the older one lives on without it.
  void awake() override { Singleton<SceneOne>::claimNewest(*this); }
  void onDestroy() override { Singleton<SceneOne>::release(*this); }
};

using References = EngineFixture;

TEST_F(References, AWeakHandleIsNullOnceItsObjectIsFreed) {
  GameObject* target = object("target");
  Held* held = target->addComponent<Held>();
  GameObject* child = object("child", target);
  const Weak<GameObject> toObject = target;
  const Weak<Held> toBehaviour = held;
  const Weak<GameObject> toChild = child;
  const Weak<GameObject> none;
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(toObject.get(), target);
  EXPECT_EQ(toBehaviour.get(), held);

  engine().destroy(target);
  // Destruction waits for the frame's end: until then the object is still there.
  EXPECT_EQ(toObject.get(), target);
  // Running a frame carries out the destruction. It takes the component and the child object along
  // with the target, so all three handles turn null.
  frames();
  EXPECT_EQ(toObject.get(), nullptr);
  EXPECT_EQ(toBehaviour.get(), nullptr);
  EXPECT_EQ(toChild.get(), nullptr);
}

TEST_F(References, AWeakHandleDoesNotOutliveASceneChange) {
  engine().registerScene("A", [](Engine& e) { e.createObject("a"); });
  engine().registerScene("B", [](Engine& e) { e.createObject("b"); });
  engine().loadScene("A");
  engine().applyPendingSceneLoad();
  GameObject* kept = object("kept");
  engine().dontDestroyOnLoad(kept);
  // The scene's own object was created before the kept one, so it comes first among the roots.
  // Taking the kept object here would defeat the test, as it survives the change.
  const Weak<GameObject> sceneObject = engine().roots().front();
  ASSERT_NE(sceneObject.get(), nullptr);
  engine().loadScene("B");
  engine().applyPendingSceneLoad();
  EXPECT_EQ(sceneObject.get(), nullptr);
  EXPECT_EQ(Weak<GameObject>(kept).get(), kept);
}

TEST_F(References, TheFirstRunLongCopyStaysAndTheNewestSceneManagerWins) {
  GameObject* first = object("first");
  KeptOne* one = first->addComponent<KeptOne>();
  GameObject* second = object("second");
  second->addComponent<KeptOne>();
  EXPECT_EQ(KeptOne::instance(), one);
  EXPECT_TRUE(second->isDestroying());
  engine().registerScene("Next", [](Engine& e) { e.createObject("next"); });
  engine().loadScene("Next");
  engine().applyPendingSceneLoad();
  EXPECT_EQ(KeptOne::instance(), one);  // kept across the scene change

  SceneOne* a = object("a")->addComponent<SceneOne>();
  GameObject* b = object("b");
  SceneOne* newest = b->addComponent<SceneOne>();
  EXPECT_EQ(SceneOne::instance(), newest);
  // The older copy runs release() as it goes. That must clear the slot only for the copy holding
  // it, or the newer one would be lost.
  engine().destroy(&a->gameObject());
  frames();
  EXPECT_EQ(SceneOne::instance(), newest);  // an older copy going leaves the slot alone
  engine().destroy(b);
  frames();
  EXPECT_EQ(SceneOne::instance(), nullptr);
}

TEST(ReferencesNoEngine, ACheckThatHoldsGivesTrue) {
  EXPECT_TRUE(BINGO_CHECK(1 + 1 == 2, "arithmetic"));
}

#ifndef NDEBUG
TEST(ReferencesDeathTest, AFailedCheckStopsADebugBuildWithItsMessage) {
  // EXPECT_DEATH runs the statement in a child process and looks for the text in its error output,
  // so the stop does not end the test run itself.
  EXPECT_DEATH((void)BINGO_CHECK(false, "the table must exist"), "the table must exist");
}
#endif

TEST_F(References, EveryEngineStartsWithEmptyHooks) {
  engine().hooks().isRoundRunning = [] { return true; };
  EXPECT_TRUE(engine().hooks().roundRunning());
  // The old engine is freed before the next is built. Assigning directly would construct the
  // second while the first was still alive.
  engine_.reset();
  EngineConfig config;
  config.assetDir = BINGO_TEST_ASSETS;
  engine_ = std::make_unique<Engine>(config, makeHeadlessBackend(config.assetDir));
  // With nothing set, the question hooks answer false, including those that take an argument.
  EXPECT_FALSE(engine().hooks().isRoundRunning);
  EXPECT_FALSE(engine().hooks().roundRunning());
  EXPECT_FALSE(engine().hooks().unlockedOnLevel(2));
  EXPECT_FALSE(engine().hooks().videoAvailable("freeCoins"));
  engine().hooks().reportObjectiveProgress(1, 1);  // goes nowhere, harmlessly
}

}  // namespace
}  // namespace bingo::platform
