// Touches through the engine's input path: which area takes them and when a button clicks.
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "platform/BackKeyTaker.h"
#include "platform/Button.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;

// Three 2x2 buttons over the middle of the screen: back (z 1), front (z -1, under a
// holder that carries its depth) and mid (z 0), made in that order.
struct Stack {
  // Finds a button by name, so a case can change one before the touch.
  std::map<std::string, Button*> buttons;
  GameObject* frontHolder = nullptr;
};

// One touch on the stack: an optional change made beforehand, the world point to tap, and the
// button that should click.
struct TouchCase {
  const char* name;
  std::function<void(Stack&)> tweak;
  Vec3 at;
  std::string clicked;  // empty: no button clicks
};
void PrintTo(const TouchCase& c, std::ostream* os) {
  *os << c.name;
}

class FrontMostTouch : public EngineFixture, public ::testing::WithParamInterface<TouchCase> {
 protected:
  Button* button(const std::string& name, GameObject* parent, Vec3 pos) {
    // The two numbers are width and height, so each button reaches 1 unit from its centre on
    // either side.
    auto* b = object(name, parent, pos)->addComponent<Button>(2.0f, 2.0f);
    b->onClick.add(this, [this, name] { clicked.push_back(name); });
    stack.buttons[name] = b;
    return b;
  }
  Stack stack;
  Lines clicked;
};

TEST_P(FrontMostTouch, TakesTheTouch) {
  const TouchCase& c = GetParam();
  // The order of creation disagrees with the depths on purpose: the front-most button is neither
  // the first nor the last made, so choosing by order alone would fail.
  button("back", nullptr, {0, 0, 1});
  stack.frontHolder = object("frontHolder", nullptr, {0, 0, -1});
  // Its own position is zero; the depth of -1 comes from the holder, so the search must compare
  // world depth and not local z.
  button("front", stack.frontHolder, {});
  button("mid", nullptr, {0, 0, 0});
  if (c.tweak) c.tweak(stack);
  tapAt(c.at);
  // Compares the whole list, so a touch that also clicked a button behind the right one would
  // fail.
  EXPECT_EQ(clicked, c.clicked.empty() ? Lines{} : Lines{c.clicked});
}

// Two cases look alike but differ: setEnabled(false) takes the front area out of the search, so
// "mid" clicks, while setInteractable(false) leaves it in the way and nothing clicks. In the
// resized case the front reaches only 0.25 from the centre, so a tap at 0.8 misses it and lands on
// "mid", which lies nearer than "back".
INSTANTIATE_TEST_SUITE_P(
    Touch, FrontMostTouch,
    ::testing::Values(TouchCase{"smallestWorldZ", nullptr, {0.5f, 0.5f}, "front"},
                      TouchCase{"inactiveIsPassedOver",
                                [](Stack& s) { s.buttons["front"]->gameObject().setActive(false); },
                                {0.5f, 0.5f},
                                "mid"},
                      TouchCase{"inactiveParentHidesItsChildren",
                                [](Stack& s) { s.frontHolder->setActive(false); },
                                {0.5f, 0.5f},
                                "mid"},
                      TouchCase{"disabledAreaIsPassedOver",
                                [](Stack& s) { s.buttons["front"]->setEnabled(false); },
                                {0.5f, 0.5f},
                                "mid"},
                      TouchCase{"switchedOffButtonSwallowsTheTouch",
                                [](Stack& s) { s.buttons["front"]->setInteractable(false); },
                                {0.5f, 0.5f},
                                ""},
                      TouchCase{"equalDepthGoesToTheLaterInTheTree",
                                [](Stack& s) {
                                  // Brings "mid" level with "front" at -1. "mid" was made after
                                  // the holder and so comes later in the tree, which draws it on
                                  // top and gives it the touch.
                                  s.buttons["mid"]->gameObject().setLocalPosition({0, 0, -1});
                                },
                                {0.5f, 0.5f},
                                "mid"},
                      TouchCase{"outsideTheFrontReachesBehind",
                                [](Stack& s) { s.buttons["front"]->setSize(0.5f, 0.5f); },
                                {0.8f, -0.8f},
                                "mid"},
                      TouchCase{"scaledParentWidensTheArea",
                                [](Stack& s) {
                                  // Three times the scale takes the front's reach from 1 to 3
                                  // units, so a tap at 2.5 hits it although the other two buttons
                                  // end at 1.
                                  s.frontHolder->setLocalScale({3, 3, 1});
                                },
                                {2.5f, 2.5f},
                                "front"},
                      TouchCase{"nothingThere", nullptr, {4, 4}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

// One 2x2 button at the centre; what happens between its press and release.
struct ReleaseCase {
  const char* name;
  Vec3 pressAt;
  Vec3 releaseAt;
  // Runs after the press has been handled and before the release is queued; null where nothing
  // happens in between.
  std::function<void(Button&)> whileHeld;
  int clicks;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonRelease : public EngineFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ButtonRelease, ClicksOnlyWhenPressedAndReleasedOverIt) {
  const ReleaseCase& c = GetParam();
  auto* b = object("okButton")->addComponent<Button>(2.0f, 2.0f);
  int clicks = 0;
  b->onClick.add(this, [&] { ++clicks; });
  pressAt(c.pressAt);
  // The press has had its own frame by now, so a button that clicked on press would be caught
  // here.
  EXPECT_EQ(clicks, 0) << "a press alone never clicks";
  if (c.whileHeld) c.whileHeld(*b);
  releaseAt(c.releaseAt);
  // Extra frames give a late or repeated click the chance to show, and let the pressed look settle
  // before the scale is compared.
  frames(2);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_EQ(b->gameObject().worldScale(), Vec3::one()) << "the pressed look is gone";
}

// The first case releases at a different point that is still within 1 unit of the centre: the
// pointer may move as long as it stays over the button. The next two show that a press or a
// release alone over the button is not enough.
INSTANTIATE_TEST_SUITE_P(
    Touch, ButtonRelease,
    ::testing::Values(ReleaseCase{"overIt", {0.2f, 0}, {-0.5f, 0.5f}, nullptr, 1},
                      ReleaseCase{"draggedOff", {0, 0}, {3, 0}, nullptr, 0},
                      ReleaseCase{"pressedElsewhere", {3, 0}, {0, 0}, nullptr, 0},
                      ReleaseCase{"hiddenAndShownWhileHeld",
                                  {0, 0},
                                  {0, 0},
                                  [](Button& b) {
                                    // Going inactive drops the press, and coming back does not
                                    // restore it, so the release over the button is no click.
                                    b.gameObject().setActive(false);
                                    b.gameObject().setActive(true);
                                  },
                                  0},
                      ReleaseCase{"switchedOffWhileHeld",
                                  {0, 0},
                                  {0, 0},
                                  [](Button& b) { b.setInteractable(false); },
                                  0}),
    [](const auto& p) { return std::string(p.param.name); });

using Touch = EngineFixture;

TEST_F(Touch, HeldButtonLooksPressed) {
  auto* b = object("playButton", nullptr, {1, 1, 0})->addComponent<Button>(2.0f, 1.0f);
  pressAt({1, 1, 0});
  EXPECT_TRUE(engine().input().pointerHeld());
  // Only a shrink is required, not its amount, so the look can be tuned without touching this
  // test.
  EXPECT_LT(b->gameObject().worldScale().x, 1.0f);
  releaseAt({1, 1, 0});
  EXPECT_EQ(b->gameObject().worldScale(), Vec3::one());
}

// A quick tap may queue both events before a frame runs. The queue hands out one per frame, so
// code that polls the flags sees a frame with the press and a later one with the release.
TEST_F(Touch, PressAndReleaseQueuedTogetherTakeAFrameEach) {
  auto* b = object("okButton")->addComponent<Button>(2.0f, 2.0f);
  int clicks = 0;
  b->onClick.add(this, [&] { ++clicks; });
  float px = 0, py = 0;
  engine().camera().worldToScreen({0, 0, 0}, px, py);
  engine().input().queuePress(px, py);
  engine().input().queueRelease(px, py);
  frames();
  EXPECT_TRUE(engine().input().pressedThisFrame());
  EXPECT_EQ(clicks, 0);
  frames();
  EXPECT_TRUE(engine().input().releasedThisFrame());
  EXPECT_EQ(clicks, 1);
  // The release flag lasts a single frame and is down again in the next.
  frames();
  EXPECT_FALSE(engine().input().releasedThisFrame());
}

// Stands for game code that polls the back key in update, and counts the frames in which it sees
// it.
class BackWatcher : public Behaviour {
 public:
  int seen = 0;

 protected:
  void update(float /*dt*/) override {
    if (engine().input().backReleased()) ++seen;
  }
};

TEST_F(Touch, BackKeyIsSeenForExactlyOneFrame) {
  auto* watcher = object("dialog")->addComponent<BackWatcher>();
  frames();
  engine().input().queueBack();
  // The first frame delivers the key; the other two would raise the count above 1 if the flag were
  // not cleared.
  frames(3);
  EXPECT_EQ(watcher->seen, 1);
}

// An overlay that takes the back key gets it before anything else of the frame, the
// front-most active one only; with none left the game sees the key again.
TEST_F(Touch, TheFrontMostBackKeyTakerGetsTheKeyAndNothingElseSeesIt) {
  auto* watcher = object("dialog")->addComponent<BackWatcher>();
  Lines took;
  auto taker = [&](const std::string& name, float z) {
    GameObject* o = object(name, nullptr, {0, 0, z});
    o->addComponent<BackKeyTaker>([&took, name] { took.push_back(name); });
    return o;
  };
  // Smaller z is nearer, so -45 lies in front of -40. The one behind is made first, and both the
  // depth and the tree order favour the other.
  GameObject* behind = taker("sheetBehind", -40);
  GameObject* front = taker("sheetInFront", -45);
  frames();

  engine().input().queueBack();
  frames();
  EXPECT_EQ(took, (Lines{"sheetInFront"}));
  // The key is used up before the watcher's update, so polling in the same frame finds nothing.
  EXPECT_EQ(watcher->seen, 0);

  // An inactive taker is passed over, and the key goes to the next one behind it, still not to the
  // watcher.
  front->setActive(false);
  engine().input().queueBack();
  frames();
  EXPECT_EQ(took, (Lines{"sheetInFront", "sheetBehind"}));
  EXPECT_EQ(watcher->seen, 0);

  engine().destroy(front);
  engine().destroy(behind);
  frames();
  engine().input().queueBack();
  frames();
  // No taker is left, so the list keeps its two earlier entries and the watcher sees the key for
  // the first time.
  EXPECT_EQ(took.size(), 2u);
  EXPECT_EQ(watcher->seen, 1);
}

}  // namespace
}  // namespace bingo::platform
