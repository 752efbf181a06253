/*
 * Bends linear progress along a named curve, and finds a curve by its name. Both work without any
 * state.
 */
#include "platform/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace bingo::platform {

// The standard curves (as in Robert Penner's easing equations).
float applyEase(Ease ease, float t) {
  // The ends are answered first because some formulas miss them: EaseOutExpo at 1 would give 1 -
  // 1/1024.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float kBack = 1.70158f;
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseOutBack: {
      const float u = t - 1.0f;
      // Halfway, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.09: past the target before
      // it settles back to 1.
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::EaseInBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::EaseOutElastic: {
      constexpr float c4 = (2.0f * kPi) / 3.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    }
    case Ease::EaseInElastic: {
      constexpr float c4 = (2.0f * kPi) / 3.0f;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    }
    case Ease::EaseOutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::EaseInOutCubic:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump.
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::EaseInSine:
      return 1.0f - std::cos((t * kPi) / 2.0f);
    case Ease::EaseOutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
  }
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  // The array's size is written out, so it must grow with a new curve. Names match exactly,
  // including case.
  static constexpr std::array<std::pair<std::string_view, Ease>, 9> kNames{{
      {"linear", Ease::Linear},
      {"easeOutBack", Ease::EaseOutBack},
      {"easeInBack", Ease::EaseInBack},
      {"easeOutElastic", Ease::EaseOutElastic},
      {"easeInElastic", Ease::EaseInElastic},
      {"easeOutQuad", Ease::EaseOutQuad},
      {"easeInOutCubic", Ease::EaseInOutCubic},
      {"easeInSine", Ease::EaseInSine},
      {"easeOutExpo", Ease::EaseOutExpo},
  }};
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace bingo::platform
