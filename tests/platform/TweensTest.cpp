// Tweens and sequences on game time, watched through the object's transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;
using Tweening = EngineFixture;

// Rounds game time to the nearest frame at 60 frames a second, so a small float error in the clock
// can't shift the result: 0.5 s gives 30 and 1.0 s gives 60.
long frameOf(double gameTime) {
  return std::lround(gameTime * 60.0);
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct KindCase {
  const char* name;
  TweenKind kind;
  Vec3 to;
  Ease ease;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

// Rotation is the default case. A new kind needs its own case here and its own branch where the
// test creates the tween, or both will treat it as a rotation.
Vec3 readKind(const GameObject& o, TweenKind kind) {
  switch (kind) {
    case TweenKind::MoveLocal:
      return o.localPosition();
    case TweenKind::ScaleLocal:
      return o.localScale();
    default:
      return o.localRotation();
  }
}

class TweenKinds : public EngineFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKinds, ReachTheTargetOnTimeAlongTheirEase) {
  const KindCase& c = GetParam();
  GameObject* o = object("box");
  o->setLocalPosition({1, 1, 0});
  TweenManager& tweens = engine().tweens();
  // Each kind is started through its own call, but all three take one second. The test relies on
  // that when it uses elapsed time directly as progress.
  Tween t = c.kind == TweenKind::MoveLocal    ? tweens.moveLocal(*o, c.to, 1.0f)
            : c.kind == TweenKind::ScaleLocal ? tweens.scaleLocal(*o, c.to, 1.0f)
                                              : tweens.rotateLocal(*o, c.to, 1.0f);
  std::vector<long> completedAt;
  t.setEase(c.ease).setOnComplete([&] { completedAt.push_back(frameOf(engine().gameTime())); });
  // Read before any frame runs, so this is the value the tween must start from. The move starts at
  // (1, 1, 0), so at 0.25 its linear path to (4, -2, 1) should be at (1.75, 0.25, 0.25).
  const Vec3 from = readKind(*o, c.kind);

  for (const float at : {0.25f, 0.5f}) {
    // Steps by the difference from the current game time, so the times in the list are absolute
    // and don't add up.
    seconds(at - static_cast<float>(engine().gameTime()));
    expectNear(readKind(*o, c.kind), lerp(from, c.to, applyEase(c.ease, at)), 1e-4f,
               "at " + std::to_string(at));
  }
  seconds(0.5);
  // Compared exactly, unlike the points on the way: the last step has to land on the target itself
  // and not on an interpolated value close to it.
  EXPECT_EQ(readKind(*o, c.kind), c.to);
  EXPECT_EQ(completedAt, (std::vector<long>{60}));
  EXPECT_FALSE(t.running());

  // A further second shows that a finished tween leaves the object alone, doesn't complete twice
  // and is no longer held by the manager.
  seconds(1);
  EXPECT_EQ(readKind(*o, c.kind), c.to);
  EXPECT_EQ(completedAt.size(), 1u);
  EXPECT_EQ(tweens.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tweening, TweenKinds,
    ::testing::Values(KindCase{"move", TweenKind::MoveLocal, {4, -2, 1}, Ease::Linear},
                      KindCase{"scale", TweenKind::ScaleLocal, {3, 3, 1}, Ease::EaseOutQuad},
                      KindCase{"rotate", TweenKind::RotateLocal, {0, 0, 90}, Ease::EaseInOutCubic}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Tweening, DelayedTweenStartsFromWhereTheObjectIsWhenItBegins) {
  GameObject* o = object("box");
  std::vector<long> startedAt;
  engine().tweens().moveLocal(*o, {2, 0, 0}, 1.0f).setDelay(0.5f).setOnStart([&] {
    startedAt.push_back(frameOf(engine().gameTime()));
  });
  seconds(0.25);
  EXPECT_EQ(o->localPosition(), Vec3(0, 0, 0)) << "nothing moves during the delay";
  // Moves the box while the delay is still running. If the start were taken when the tween was
  // created, halfway would be x = 1; taken when the delay ends, it is (1 + 2) / 2 = 1.5.
  o->setLocalPosition({1, 0, 0});
  seconds(0.25);
  EXPECT_EQ(startedAt, (std::vector<long>{30}));
  seconds(0.5);
  expectNear(o->localPosition(), {1.5f, 0, 0}, 1e-4f, "halfway from where it began");
  seconds(0.5);
  EXPECT_EQ(o->localPosition(), Vec3(2, 0, 0));
  EXPECT_EQ(startedAt.size(), 1u);
}

TEST_F(Tweening, PingPongGoesThereAndBackForever) {
  GameObject* o = object("arrow");
  int completed = 0;
  engine().tweens().moveLocal(*o, {10, 0, 0}, 1.0f).setLoopPingPong().setOnComplete([&] {
    ++completed;
  });
  // One round trip takes 2 s. At 2.25 the second trip is a quarter of the way out, so x is 2.5; at
  // 3.75 it is a quarter second from home, so x is 2.5 again.
  const std::vector<std::pair<double, float>> expected{
      {0.5, 5}, {1.0, 10}, {1.5, 5}, {2.0, 0}, {2.25, 2.5}, {3.0, 10}, {3.75, 2.5}, {4.0, 0}};
  for (const auto& [at, x] : expected) {
    seconds(at - engine().gameTime());
    EXPECT_NEAR(o->localPosition().x, x, 1e-3f) << "at " << at;
  }
  float lo = 0, hi = 0;
  // Ten more seconds, frame by frame, to catch an overshoot at a turning point that the samples
  // above could step over.
  for (int i = 0; i < 600; ++i) {
    frames();
    lo = std::min(lo, o->localPosition().x);
    hi = std::max(hi, o->localPosition().x);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 10.0f);
  // An endless loop has no end to report, so the completion callback stays silent while the tween
  // remains counted as live.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine().tweens().count(), 1u);
}

TEST_F(Tweening, ValueTweenReportsEveryStepAndEndsOnTheLastValue) {
  GameObject* o = object("counter");
  std::vector<float> seen;
  engine().tweens().value(*o, 100, 200, 0.5f, [&](float v) { seen.push_back(v); });
  seconds(1);
  // Half a second at 60 frames a second makes 30 steps, and the rest of the second adds none.
  // Index 14 is the 15th step, 15/30 of the way, hence 150.
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_NEAR(seen[14], 150.0f, 1e-3f);
  EXPECT_EQ(seen.back(), 200.0f);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(Tweening, TweenStartedFromOnCompleteContinuesFromThere) {
  GameObject* o = object("box");
  std::vector<GameObject*> others;
  for (int i = 0; i < 16; ++i) others.push_back(object("other"));
  TweenManager& tweens = engine().tweens();
  // The callback starts 17 tweens while the manager is still handling the one that completed, so
  // the manager can't rely on references into its storage across the call.
  tweens.moveLocal(*o, {1, 0, 0}, 0.5f).setOnComplete([&] {
    tweens.moveLocal(*o, {1, 1, 0}, 0.5f);
    // Enough new tweens to move the running ones' storage.
    for (GameObject* other : others) tweens.scaleLocal(*other, {2, 2, 1}, 0.5f);
  });
  // The first move ends at 0.5 s, which leaves the second 0.25 s of its 0.5 s, so y is about 0.5.
  // One frame is worth 1/30 of that move, and the tolerance of 0.05 allows for starting a frame
  // off.
  seconds(0.75);
  EXPECT_NEAR(o->localPosition().x, 1.0f, 1e-6f);
  EXPECT_NEAR(o->localPosition().y, 0.5f, 0.05f);
  seconds(0.5);
  EXPECT_EQ(o->localPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(others.back()->localScale(), Vec3(2, 2, 1));
}

TEST_F(Tweening, TimeScaleZeroFreezesTweens) {
  GameObject* o = object("box");
  engine().tweens().moveLocal(*o, {4, 0, 0}, 1.0f);
  seconds(0.5);
  const Vec3 mid = o->localPosition();
  engine().setTimeScale(0);
  // Frames go on while game time stands still. The half second after the scale is restored must
  // then be exactly what the tween still needs, so frozen time wasn't counted.
  seconds(3);
  EXPECT_EQ(o->localPosition(), mid);
  engine().setTimeScale(1);
  seconds(0.5);
  EXPECT_EQ(o->localPosition(), Vec3(4, 0, 0));
}

TEST_F(Tweening, TweensAndSequencesDieWithTheirObject) {
  GameObject* o = object("box");
  int called = 0;
  engine().tweens().moveLocal(*o, {4, 0, 0}, 1.0f).setOnComplete([&] { ++called; });
  engine().tweens().sequence(o->id()).appendInterval(0.5f).appendCallback([&] { ++called; });
  seconds(0.25);
  // Destroyed at 0.25 s, before the sequence's callback is due at 0.5 s and the move's at 1 s, so
  // either one firing later would show in the count.
  engine().destroy(o);
  seconds(2);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(engine().tweens().count(), 0u);
}

// move to x=1 (0.5 s), "a", wait 0.5 s, "b", move to x=2 (0.5 s), "c".
struct SequenceCase {
  const char* name;
  double stopAt;  // < 0: never stopped
  Lines ran;
  float x;  // where the box is left
};
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

class SequenceStops : public EngineFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceStops, LeaveTheLaterStepsUnrun) {
  const SequenceCase& c = GetParam();
  GameObject* o = object("box");
  Lines ran;
  // Builds a move step for the sequence to run later. Only the target is given, so the second move
  // goes on from wherever the first one left the box.
  auto moveTo = [&](float x) {
    TweenDef s;
    s.kind = TweenKind::MoveLocal;
    s.to = {x, 0, 0};
    s.duration = 0.5f;
    return s;
  };
  TweenSequence seq = engine().tweens().sequence(o->id());
  seq.append(moveTo(1))
      .appendCallback([&] { ran.push_back("a"); })
      .appendInterval(0.5f)
      .appendCallback([&] { ran.push_back("b"); })
      .append(moveTo(2))
      .appendCallback([&] { ran.push_back("c"); });
  // A negative time skips the stop and lets the whole 1.5 s sequence run out within the 3 s below.
  if (c.stopAt >= 0) {
    seconds(c.stopAt);
    EXPECT_TRUE(seq.running());
    seq.stop();
  }
  seconds(3);
  EXPECT_EQ(ran, c.ran);
  // A step cut short stays where it was; steps take whole frames, so allow a few.
  EXPECT_NEAR(o->localPosition().x, c.x, 0.1f);
  EXPECT_FALSE(seq.running());
}

// The stop times fall well inside a step, away from its edges. 0.25 is halfway through the first
// move, so x is 0.5; 0.75 is in the wait, after "a"; 1.25 is halfway from 1 to 2, so x is 1.5 and
// "c" never runs.
INSTANTIATE_TEST_SUITE_P(Tweening, SequenceStops,
                         ::testing::Values(SequenceCase{"neverStopped", -1, {"a", "b", "c"}, 2},
                                           SequenceCase{"duringTheFirstMove", 0.25, {}, 0.5f},
                                           SequenceCase{"duringTheWait", 0.75, {"a"}, 1},
                                           SequenceCase{
                                               "duringTheLastMove", 1.25, {"a", "b"}, 1.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace bingo::platform
