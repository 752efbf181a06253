#pragma once

#include "platform/Behaviour.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace bingo::platform {
class Engine;
class Sprite;
}  // namespace bingo::platform

namespace bingo::rewards {

inline constexpr const char* kRewardObjTemplate = "Prefabs/Dialogs/rewardObj";

// A reward token: a coin, ticket, energy, key or star that flies from a dialog to its
// HUD icon. It only shows a reward; whoever grants the reward credits it.
class RewardObj : public platform::Behaviour {
 public:
  static platform::Event onRewardDestroyed;

  platform::Sprite* rewardSprite = nullptr;
  int _type = 0;

  void setSprite(int kind);
  void startMove(platform::Vec3 target, float delay);
  void destroySelf();
};

// The reward token's template; called once at start-up.
void registerRewardTemplates(platform::Engine& engine);

// Ten tokens of one kind from a source to a target, 0.2 s apart.
void sendRewardTokens(platform::Engine& engine, int kind, platform::Vec3 from, platform::Vec3 to);

}  // namespace bingo::rewards
