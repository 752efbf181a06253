#pragma once

#include <array>

#include "rewards/GotRewarded.h"
#include "rewards/RewardObj.h"

namespace bingo::rewards {

// Every template this library registers (registerRewardTemplates, registerRewardDialogs).
inline constexpr std::array kRewardTemplates{kRewardObjTemplate, kGotRewardedTemplate};

}  // namespace bingo::rewards
