// The easing curves against the standard (Penner) values, looked up by the names the
// game's data uses.
#include "platform/Easing.h"

#include <gtest/gtest.h>

namespace bingo::platform {
namespace {

// One curve with the name that finds it and two sample points. The midpoint alone is not enough:
// linear and easeInOutCubic both give 0.5 there, but at 0.75 the cubic gives 0.9375.
struct EaseCase {
  const char* name;
  Ease ease;
  float atHalf;
  float keyT;  // a point that tells this curve from its neighbours
  float atKey;
};
// GoogleTest calls this to print a parameter, so a failure shows the curve's name instead of raw
// bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << c.name;
}

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, MatchesTheStandardCurve) {
  const EaseCase& c = GetParam();
  ASSERT_EQ(easeFromName(c.name), c.ease);
  // The ends are compared exactly, without a tolerance, so that a finished movement rests on its
  // target.
  EXPECT_EQ(applyEase(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(applyEase(c.ease, 1.0f), 1.0f);
  EXPECT_NEAR(applyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
  EXPECT_NEAR(applyEase(c.ease, c.keyT), c.atKey, 1e-5f) << "at " << c.keyT;
  // Progress outside [0, 1] holds the ends.
  EXPECT_EQ(applyEase(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(applyEase(c.ease, 1.5f), 1.0f);
}

// The values can be worked by hand: easeOutQuad at 0.25 is 1 - 0.75 x 0.75 = 0.4375, and
// easeOutExpo at 0.1 is 1 - 2^-1 = 0.5. The back and elastic pairs mirror each other, in(t) = 1 -
// out(1 - t), and leave the range 0 to 1 on the way.
INSTANTIATE_TEST_SUITE_P(
    AllNine, Easing,
    ::testing::Values(EaseCase{"linear", Ease::Linear, 0.5f, 0.25f, 0.25f},
                      EaseCase{"easeOutBack", Ease::EaseOutBack, 1.0876975f, 0.75f, 1.0641366f},
                      EaseCase{"easeInBack", Ease::EaseInBack, -0.0876975f, 0.25f, -0.0641366f},
                      EaseCase{"easeOutElastic", Ease::EaseOutElastic, 1.015625f, 0.1f, 1.25f},
                      EaseCase{"easeInElastic", Ease::EaseInElastic, -0.015625f, 0.9f, -0.25f},
                      EaseCase{"easeOutQuad", Ease::EaseOutQuad, 0.75f, 0.25f, 0.4375f},
                      EaseCase{"easeInOutCubic", Ease::EaseInOutCubic, 0.5f, 0.75f, 0.9375f},
                      EaseCase{"easeInSine", Ease::EaseInSine, 0.2928932f, 0.25f, 0.0761205f},
                      EaseCase{"easeOutExpo", Ease::EaseOutExpo, 0.96875f, 0.1f, 0.5f}),
    [](const auto& p) { return std::string(p.param.name); });

// Lookup is exact in case and spacing, and a miss gives an empty optional rather than a default
// curve.
TEST(EaseNames, UnknownOrMiscasedNamesAreNotGuessed) {
  for (const char* name : {"", "EaseOutBack", "easeoutback", "easeOutBounce", "linear "}) {
    EXPECT_EQ(easeFromName(name), std::nullopt) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace bingo::platform
