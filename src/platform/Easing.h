#pragma once

#include <optional>
#include <string_view>

namespace bingo::platform {

enum class Ease {
  Linear,
  EaseOutBack,
  EaseInBack,
  EaseOutElastic,
  EaseInElastic,
  EaseOutQuad,
  EaseInOutCubic,
  EaseInSine,
  EaseOutExpo,
};

// The eased progress for t in [0, 1]; every curve gives 0 at 0 and 1 at 1 (the back
// and elastic curves overshoot in between).
[[nodiscard]] float applyEase(Ease ease, float t);
[[nodiscard]] std::optional<Ease> easeFromName(std::string_view name);

}  // namespace bingo::platform
