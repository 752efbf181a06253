#pragma once

#include <array>

#include "rewards/BonusDialog.h"
#include "rewards/GotRewarded.h"
#include "rewards/NewLevel.h"
#include "rewards/RewardObj.h"

namespace bingo::rewards {

// Every template this library registers (registerRewardTemplates, registerRewardDialogs).
inline constexpr std::array kRewardTemplates{kRewardObjTemplate, kGotRewardedTemplate,
                                             kBonusDialogTemplate, kNewLevelTemplate};

}  // namespace bingo::rewards
