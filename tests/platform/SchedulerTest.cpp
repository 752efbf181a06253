// Named callbacks on game time, as behaviours use them through invoke.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;
using Invoke = EngineFixture;

// Turns game time into a frame number at 60 frames a second, so 0.5 s gives 30. Rounding to the
// nearest absorbs the small error of adding up many 1/60 s steps.
long frameOf(double gameTime) {
  return std::lround(gameTime * 60.0);
}

TEST_F(Invoke, DueTogetherRunByDueTimeThenInTheOrderScheduled) {
  auto* a = object("a")->addComponent<Behaviour>();
  auto* b = object("b")->addComponent<Behaviour>();
  Lines ran;
  a->invoke("late", 0.5f, [&] { ran.push_back("late"); });
  a->invoke("second", 0.25f, [&] { ran.push_back("second"); });
  a->invoke("third", 0.25f, [&] { ran.push_back("third"); });
  // Due at 0.25 s like the two before it but owned by another behaviour. It must still come after
  // them, so the order of scheduling holds across owners.
  b->invoke("fourth", 0.25f, [&] { ran.push_back("fourth"); });
  a->invoke("early", 0.1f, [&] { ran.push_back("early"); });
  // One long frame: every callback falls due in the same pass.
  engine().step(1.0);
  EXPECT_EQ(ran, (Lines{"early", "second", "third", "fourth", "late"}));
  // One-shot callbacks leave the scheduler once they have run.
  EXPECT_EQ(engine().scheduler().count(), 0u);
}

TEST_F(Invoke, OneShotRunsOnceOnItsFrame) {
  auto* a = object("a")->addComponent<Behaviour>();
  std::vector<long> at;
  a->invoke("go", 0.5f, [&] { at.push_back(frameOf(engine().gameTime())); });
  // 29 frames are about 0.483 s, one frame short of the delay.
  frames(29);
  EXPECT_TRUE(at.empty());
  EXPECT_TRUE(a->isInvoking("go"));
  EXPECT_FALSE(a->isInvoking("other"));
  // This brings the total to 90 frames, or 1.5 s, long enough for a callback that wrongly repeated
  // to show a second entry.
  frames(61);
  EXPECT_EQ(at, (std::vector<long>{30}));
  EXPECT_FALSE(a->isInvoking("go"));
}

TEST_F(Invoke, RepeatingRunsAfterItsFirstDelayThenEveryIntervalCatchingUpInLongFrames) {
  auto* a = object("a")->addComponent<Behaviour>();
  std::vector<long> at;
  // The first run is at 1.0 s, frame 60, and the next ones follow every 0.5 s, or 30 frames, up to
  // frame 180.
  a->invokeRepeating("tick", 1.0f, 0.5f, [&] { at.push_back(frameOf(engine().gameTime())); });
  seconds(3);
  EXPECT_EQ(at, (std::vector<long>{60, 90, 120, 150, 180}));
  EXPECT_TRUE(a->isInvoking("tick"));
  // A 1 s hitch still runs it once per interval.
  engine().step(1.0);
  // Game time goes from 3 s to 4 s in one step. The runs due at 3.5 s and 4.0 s both happen, which
  // makes 5 + 2 = 7.
  EXPECT_EQ(at.size(), 7u);
}

TEST_F(Invoke, DelaysFromStartCountFromTheFrameTheObjectAppeared) {
  frames(10);
  std::vector<long> at;
  auto* j = object("late")->addComponent<Journal>(journal, "late");
  // Start runs in the frame after the object was made, the 11th here. The delay still counts from
  // frame 10, so the callback comes at 10 + 60 = 70 and not at 71.
  j->duringStart = [&] {
    j->invoke("go", 1.0f, [&] { at.push_back(frameOf(engine().gameTime())); });
  };
  seconds(1.5);
  EXPECT_EQ(at, (std::vector<long>{70}));
}

// One row of the table below: how the callbacks are scheduled on the two behaviours, and which of
// them should get to run, in order.
struct CancelCase {
  const char* name;
  // a and b are behaviours on two objects; `ran` collects what ran.
  std::function<void(Behaviour& a, Behaviour& b, Lines& ran)> schedule;
  Lines expected;
};
// GoogleTest finds this overload by the argument's type and shows the row's name in its messages
// instead of the raw bytes.
void PrintTo(const CancelCase& c, std::ostream* os) {
  *os << c.name;
}

class CancelInsideACallback : public EngineFixture,
                              public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInsideACallback, StopsExactlyWhatWasCancelled) {
  auto* a = object("a")->addComponent<Behaviour>();
  auto* b = object("b")->addComponent<Behaviour>();
  Lines ran;
  GetParam().schedule(*a, *b, ran);
  // The longest first delay in the table is 1 s, so three seconds leave room for anything that was
  // not cancelled to show up.
  seconds(3);
  EXPECT_EQ(ran, GetParam().expected);
  EXPECT_FALSE(a->isInvoking("tick"));
}

INSTANTIATE_TEST_SUITE_P(
    Invoke, CancelInsideACallback,
    ::testing::Values(CancelCase{"itself",
                                 [](Behaviour& a, Behaviour&, Lines& ran) {
                                   a.invokeRepeating("tick", 0.5f, 0.5f, [&a, &ran] {
                                     ran.push_back("tick");
                                     // The second run is at 1.0 s. Cancelling from inside the
                                     // callback must also stop its next repeat, or runs at 1.5 s
                                     // and later would add entries.
                                     if (ran.size() == 2) a.cancelInvoke("tick");
                                   });
                                 },
                                 {"tick", "tick"}},
                      CancelCase{"anotherDueInTheSameFrame",
                                 [](Behaviour& a, Behaviour&, Lines& ran) {
                                   // Both callbacks are due at 1.0 s, and this one runs first
                                   // because it was scheduled first. The other is dropped although
                                   // its time has already come.
                                   a.invoke("x", 1.0f, [&a, &ran] {
                                     ran.push_back("x");
                                     a.cancelInvoke("tick");
                                   });
                                   a.invoke("tick", 1.0f, [&ran] { ran.push_back("tick"); });
                                 },
                                 {"x"}},
                      CancelCase{"anotherDueLater",
                                 [](Behaviour& a, Behaviour&, Lines& ran) {
                                   a.invoke("x", 0.5f, [&a, &ran] {
                                     ran.push_back("x");
                                     a.cancelInvoke("tick");
                                   });
                                   a.invokeRepeating("tick", 1.0f, 0.5f,
                                                     [&ran] { ran.push_back("tick"); });
                                 },
                                 {"x"}},
                      CancelCase{"onlyItsOwnOfThatName",
                                 [](Behaviour& a, Behaviour& b, Lines& ran) {
                                   a.invoke("x", 0.5f, [&a, &ran] {
                                     ran.push_back("a.x");
                                     // The name is looked up among a's own callbacks. It has none
                                     // called y, so the one on b still runs.
                                     a.cancelInvoke("y");
                                   });
                                   b.invoke("y", 1.0f, [&ran] { ran.push_back("b.y"); });
                                 },
                                 {"a.x", "b.y"}},
                      CancelCase{"allOfItsOwn",
                                 [](Behaviour& a, Behaviour&, Lines& ran) {
                                   a.invokeRepeating("tick", 0.5f, 0.5f, [&a, &ran] {
                                     ran.push_back("tick");
                                     // Ends both the repeating callback that is running now and
                                     // the one-shot still waiting for 1.0 s.
                                     a.cancelAllInvokes();
                                   });
                                   a.invoke("later", 1.0f, [&ran] { ran.push_back("later"); });
                                 },
                                 {"tick"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Invoke, TimeScaleZeroFreezesCallbacksWhileRealTimeGoesOn) {
  auto* a = object("a")->addComponent<Behaviour>();
  int ran = 0;
  int realTicks = 0;
  a->invoke("go", 1.0f, [&] { ++ran; });
  auto timer = engine().createRepeatingTimer();
  // The interval is in milliseconds, while invoke takes seconds.
  timer->start(1000, [&] { ++realTicks; });

  engine().setTimeScale(0);
  seconds(5);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(engine().gameTime(), 0.0);
  EXPECT_EQ(realTicks, 5) << "the 1-second timer runs on real time";

  // Twice as fast: one second of game time in half a second.
  engine().setTimeScale(2);
  // 0.5 s of real time at scale 2 is 1.0 s of game time, just enough for the callback. The frozen
  // five seconds add nothing.
  seconds(0.5);
  EXPECT_EQ(ran, 1);
  // Adding up 30 steps leaves a rounding error, so this needs a tolerance. The frozen clock above
  // can be compared exactly.
  EXPECT_NEAR(engine().gameTime(), 1.0, 1e-9);
}

TEST_F(Invoke, CallbacksRunWhileInactiveAndEndWithTheirObject) {
  GameObject* o = object("a");
  auto* a = o->addComponent<Behaviour>();
  int ticks = 0;
  a->invokeRepeating("tick", 0.5f, 0.5f, [&] { ++ticks; });
  // Being inactive does not hold callbacks back: the runs at 0.5 s and 1.0 s both happen.
  o->setActive(false);
  seconds(1);
  EXPECT_EQ(ticks, 2);

  engine().destroy(o);
  seconds(2);
  EXPECT_EQ(ticks, 2);
  // Checking the count as well shows that the entry is gone from the scheduler, not merely
  // skipped.
  EXPECT_EQ(engine().scheduler().count(), 0u);
}

}  // namespace
}  // namespace bingo::platform
