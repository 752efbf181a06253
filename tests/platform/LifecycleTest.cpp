// The order of a behaviour's hooks, and removal while the frame is walking the objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "EngineFixture.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;
using Lifecycle = EngineFixture;

TEST_F(Lifecycle, HooksRunInOrderFromCreationToDestroy) {
  GameObject* o = object("box");
  o->addComponent<Journal>(journal, "box");
  EXPECT_EQ(journal, (Lines{"box:awake", "box:onEnable"})) << "awake and onEnable at creation";

  // Start runs in the first frame, just ahead of that frame's update, and is not repeated, so two
  // frames add one start and two updates.
  frames(2);
  EXPECT_EQ(journal, (Lines{"box:awake", "box:onEnable", "box:start", "box:update", "box:update"}));

  journal.clear();
  // The id is copied while the object is alive, because o may not be dereferenced once the frame
  // end has removed it.
  const GameObject::Id id = o->id();
  engine().destroy(o);
  EXPECT_EQ(engine().objectById(id), o) << "destroy waits for the frame's end";
  // The first frame carries out the removal; the second shows that no hook or update trails after
  // it.
  frames(2);
  EXPECT_EQ(journal, (Lines{"box:onDisable", "box:onDestroy"}));
  EXPECT_EQ(engine().objectById(id), nullptr);
  EXPECT_EQ(engine().behaviourCount(), 0u);
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateForObjectsMadeMidFrame) {
  auto* maker = object("maker")->addComponent<Journal>(journal, "maker");
  // Silences the maker's own update lines; its duringUpdate callback still runs.
  maker->logUpdates = false;
  maker->duringUpdate = [&] {
    // The callback runs in every frame, so the frame check keeps it from adding another "late"
    // object each time.
    if (engine().frameCount() == 2) object("late")->addComponent<Journal>(journal, "late");
  };
  frames(4);
  // Made during frame 2's update: awake then, start and update from frame 3 on.
  EXPECT_EQ(journalWith("late"),
            (Lines{"late:awake", "late:onEnable", "late:start", "late:update", "late:update"}));
}

TEST_F(Lifecycle, ActivationTogglesEnableAndDisableDownTheTree) {
  GameObject* parent = object("parent");
  GameObject* child = object("child", parent);
  // Parent updates would otherwise land in the exact journal comparisons made after running frames
  // below.
  parent->addComponent<Journal>(journal, "parent")->logUpdates = false;
  auto* childJournal = child->addComponent<Journal>(journal, "child");
  // Gets both start calls over with, so that no later comparison has to expect one.
  frames();
  journal.clear();

  // The child's own flag stays set while its effective state follows the parent, which is why
  // activeInHierarchy and activeSelf disagree below.
  parent->setActive(false);
  EXPECT_EQ(journal, (Lines{"parent:onDisable", "child:onDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  frames(3);
  EXPECT_TRUE(journalWith("update").empty()) << "nothing inactive updates";

  // A child switched off on its own stays off when its parent comes back.
  journal.clear();
  // The child is already inactive through its parent, so this changes its own flag without a
  // second onDisable.
  child->setActive(false);
  parent->setActive(true);
  // Repeating the current state is no transition and must not produce another onEnable.
  parent->setActive(true);
  EXPECT_EQ(journal, (Lines{"parent:onEnable"}));
  child->setActive(true);
  EXPECT_EQ(journal, (Lines{"parent:onEnable", "child:onEnable"}));

  // Switching the behaviour itself off stops its updates the same way.
  journal.clear();
  // One frame passes disabled and one enabled, so exactly one child:update is expected, after
  // onEnable.
  childJournal->setEnabled(false);
  frames();
  childJournal->setEnabled(true);
  frames();
  EXPECT_EQ(journal, (Lines{"child:onDisable", "child:onEnable", "child:update"}))
      << "start ran once, long ago";
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesAtItsFirstActivation) {
  GameObject* o = object("hidden");
  o->setActive(false);
  o->addComponent<Journal>(journal, "hidden");
  frames(2);
  EXPECT_TRUE(journal.empty());

  // Awake and onEnable run inside setActive itself, before the next frame; start still waits for
  // that frame.
  o->setActive(true);
  EXPECT_EQ(journal, (Lines{"hidden:awake", "hidden:onEnable"}));
  frames();
  EXPECT_EQ(journal, (Lines{"hidden:awake", "hidden:onEnable", "hidden:start", "hidden:update"}));
}

// The destroy hooks pair with awake: a behaviour that never had the one gets none of the others,
// yet its object is still removed.
TEST_F(Lifecycle, NeverWokenBehaviourGetsNoDestroyHooks) {
  GameObject* o = object("hidden");
  o->setActive(false);
  o->addComponent<Journal>(journal, "hidden");
  engine().destroy(o);
  frames();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(engine().objectCount(), 0u);
}

// Three objects updated in this order: first, then mid and its child last. On frame 2
// one of them destroys another (or itself) from inside its update.
struct DestroyCase {
  const char* name;
  const char* actor;
  const char* victim;
  // Its size also gives the expected survivors: {"mid", "last"} leaves 3 - 2 = 1 object.
  std::vector<std::string> gone;  // the victim and everything under it
};
// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of raw bytes.
void PrintTo(const DestroyCase& c, std::ostream* os) {
  *os << c.name;
}

class DestroyDuringUpdate : public EngineFixture,
                            public ::testing::WithParamInterface<DestroyCase> {};

// The actor leaves a "destroyed" mark in the journal at the moment of the call. Updates are then
// counted only behind that mark, which separates those that ran legitimately earlier in frame 2
// from those that should have been stopped.
TEST_P(DestroyDuringUpdate, IsDeferredToTheFrameEndAndStopsUpdatesAtOnce) {
  const DestroyCase& c = GetParam();
  std::map<std::string, GameObject*> objects;
  objects["first"] = object("first");
  objects["mid"] = object("mid");
  objects["last"] = object("last", objects["mid"]);
  std::map<std::string, GameObject::Id> ids;
  for (const std::string tag : {"first", "mid", "last"}) {
    GameObject* o = objects[tag];
    // Ids are kept because the pointers of removed objects are no longer usable when the results
    // are checked.
    ids[tag] = o->id();
    auto* j = o->addComponent<Journal>(journal, tag);
    if (tag == c.actor) {
      // j and victim are captured by value: the callback runs in later frames, after this loop's
      // locals are gone.
      j->duringUpdate = [this, j, victim = objects[c.victim]] {
        // Without this check a surviving actor would use the victim pointer again in frame 3,
        // after the object was removed.
        if (engine().frameCount() != 2) return;
        engine().destroy(victim);
        engine().destroy(victim);  // twice is harmless
        EXPECT_TRUE(victim->isDestroying());
        j->note("destroyed");
      };
    }
  }
  // Frame 3 gives every survivor an update behind the mark, even one whose turn in frame 2 came
  // before the actor's.
  frames(3);

  const auto destroyedAt =
      std::find(journal.begin(), journal.end(), std::string(c.actor) + ":destroyed");
  // This must stop the test, since destroyedAt + 1 below is invalid when the mark was not found.
  ASSERT_NE(destroyedAt, journal.end());
  for (const std::string tag : {"first", "mid", "last"}) {
    const bool gone = std::count(c.gone.begin(), c.gone.end(), tag) != 0;
    const auto updatesAfter = std::count(destroyedAt + 1, journal.end(), tag + ":update");
    if (gone) {
      EXPECT_EQ(updatesAfter, 0) << tag << " updated after it was destroyed";
      // Counts over the whole journal: exactly one onDestroy despite the two destroy calls.
      EXPECT_EQ(std::count(journal.begin(), journal.end(), tag + ":onDestroy"), 1) << tag;
      EXPECT_EQ(engine().objectById(ids[tag]), nullptr) << tag;
    } else {
      EXPECT_GE(updatesAfter, 1) << tag << " should carry on";
      EXPECT_NE(engine().objectById(ids[tag]), nullptr) << tag;
    }
  }
  EXPECT_EQ(engine().objectCount(), 3 - c.gone.size());
  // Each object carries one Journal, so behaviours and objects shrink by the same number.
  EXPECT_EQ(engine().behaviourCount(), 3 - c.gone.size());
}

// Destroying mid always takes its child last along, so both are listed as gone. The closing lambda
// turns the case names into test names, which must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DestroyDuringUpdate,
    ::testing::Values(DestroyCase{"itself", "mid", "mid", {"mid", "last"}},
                      DestroyCase{"aLaterObject", "first", "last", {"last"}},
                      DestroyCase{"anEarlierObject", "last", "first", {"first"}},
                      DestroyCase{"itsOwnParent", "last", "mid", {"mid", "last"}},
                      DestroyCase{"theParentOfALaterObject", "first", "mid", {"mid", "last"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, ParentAndChildDestroyedTogetherGoOnceEach) {
  GameObject* parent = object("parent");
  GameObject* child = object("child", parent);
  GameObject* other = object("other");
  parent->addComponent<Journal>(journal, "parent");
  child->addComponent<Journal>(journal, "child");
  // A chain: the child's onDestroy takes another object with it in the same frame end.
  child->addComponent<Journal>(journal, "child2")->duringDestroy = [&] { engine().destroy(other); };
  other->addComponent<Journal>(journal, "other")->logUpdates = false;
  frames();
  journal.clear();

  // The child goes first so that it is handled as its own subtree; the parent's later turn must
  // not run the child's hooks again. The object destroyed from child2's onDestroy comes after
  // both.
  engine().destroy(child);
  engine().destroy(parent);
  frames();
  // Every onDisable of a subtree comes before its onDestroys.
  EXPECT_EQ(journal,
            (Lines{"child:onDisable", "child2:onDisable", "child:onDestroy", "child2:onDestroy",
                   "parent:onDisable", "parent:onDestroy", "other:onDisable", "other:onDestroy"}));
  EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(Lifecycle, ObjectMadeUnderADyingParentByItsHooksGoesWithIt) {
  // A closing dialog shows the next one on the same canvas, as the canvas goes.
  GameObject* canvas = object("canvas");
  object("dialog", canvas)->addComponent<Journal>(journal, "dialog")->duringDestroy = [&] {
    GameObject* next = object("nextDialog", canvas);
    next->addComponent<Journal>(journal, "next");
    // The tween's target is about to disappear with the canvas, so the tween must be dropped too,
    // as the final count checks.
    engine().tweens().moveLocal(*next, {1, 0, 0}, 1.0f);
  };
  frames();
  journal.clear();
  engine().destroy(canvas);
  // Extra frames would expose a leftover: "next" must show neither start nor update, only awake
  // and onEnable followed at once by its removal.
  frames(3);
  EXPECT_EQ(journal, (Lines{"dialog:onDisable", "dialog:onDestroy", "next:awake", "next:onEnable",
                            "next:onDisable", "next:onDestroy"}));
  EXPECT_EQ(engine().objectCount(), 0u);
  EXPECT_EQ(engine().behaviourCount(), 0u);
  EXPECT_EQ(engine().tweens().count(), 0u);
}

TEST_F(Lifecycle, EngineTeardownDestroysWhatIsLeft) {
  object("scene")->addComponent<Journal>(journal, "scene");
  GameObject* kept = object("kept");
  kept->addComponent<Journal>(journal, "kept");
  // Being kept across scene loads does not exempt an object from teardown; it only comes after the
  // scene's object here.
  engine().dontDestroyOnLoad(kept);
  frames();
  journal.clear();
  // The journal lives in the fixture, not in the engine, so it can still be read once the engine
  // is gone.
  engine_.reset();
  // Everything is disabled first, then destroyed, so no hook meets a freed neighbour.
  EXPECT_EQ(journal,
            (Lines{"scene:onDisable", "kept:onDisable", "scene:onDestroy", "kept:onDestroy"}));
}

}  // namespace
}  // namespace bingo::platform
