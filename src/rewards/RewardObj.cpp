/*
 * Sends small reward icons flying from one point to another. sendRewardTokens instantiates them
 * from the registered template, gives each its kind and starts its move with a growing delay. When
 * a move ends, destroySelf plays the sound for the kind, leaves a glow, raises onRewardDestroyed
 * and removes the token.
 */
#include "rewards/RewardObj.h"

#include "clips/ClipTemplates.h"
#include "clips/Glow.h"
#include "platform/Engine.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"
#include "sound/AudioManager.h"

namespace bingo::rewards {
namespace {
// Null for an unknown kind makes setSprite keep the star that the template starts with.
const char* pictureOf(int kind) {
  switch (kind) {
    case 1:
      return "icons/coin";
    case 2:
      return "icons/ticket";
    case 3:
      return "icons/energy";
    case 4:
      return "icons/key";
    case 5:
      return "icons/star";
    default:
      return nullptr;
  }
}
}  // namespace

platform::Event RewardObj::onRewardDestroyed;

void RewardObj::setSprite(int kind) {
  _type = kind;
  if (rewardSprite == nullptr) return;
  if (const char* picture = pictureOf(kind)) rewardSprite->setSpriteName(picture);
  // Hidden until its own move starts, so waiting tokens do not show as a pile at the source.
  rewardSprite->gameObject().setActive(false);
}

// Takes x and y from the target but fixes z at -7.5, so the tokens stay at their own depth
// whatever the target's is.
void RewardObj::startMove(platform::Vec3 target, float delay) {
  platform::Sprite* sprite = rewardSprite;
  engine()
      .tweens()
      .moveLocal(gameObject(), {target.x, target.y, -7.5f}, 0.5f)
      .setEase(platform::Ease::EaseInBack)
      .setDelay(delay)
      .setOnStart([sprite] {
        if (sprite != nullptr) sprite->gameObject().setActive(true);
      })
      .setOnComplete([this] { destroySelf(); });
}

void RewardObj::destroySelf() {
  if (auto* audio = sound::AudioManager::instance()) {
    if (_type == 1 || _type == 4) audio->playCoinTicket();
    if (_type == 2) audio->playTicketTicket();
    if (_type == 3 || _type == 5) audio->playStar();
  }
  // The glow is an object of its own at the token's last position, so it lives on when the token
  // is destroyed below.
  if (platform::GameObject* glow = engine().instantiate(clips::kGlowTemplate)) {
    glow->setLocalPosition(gameObject().worldPosition());
    if (auto* clip = glow->getComponent<clips::Glow>()) clip->createGlow(_type);
  }
  // Raised once per token, so a full batch raises it ten times.
  onRewardDestroyed.invoke();
  engine().destroy(&gameObject());
}

void registerRewardTemplates(platform::Engine& engine) {
  engine.registerTemplate(kRewardObjTemplate, [&engine](platform::GameObject& root) {
    auto* token = root.addComponent<RewardObj>();
    token->rewardSprite =
        platform::kit::sprite(engine, &root, "rewardSprite", "icons/star", {0, 0, 0}, 0.7f);
  });
}

void sendRewardTokens(platform::Engine& engine, int kind, platform::Vec3 from, platform::Vec3 to) {
  for (int i = 0; i < 10; ++i) {
    platform::GameObject* token = engine.instantiate(kRewardObjTemplate);
    if (token == nullptr) return;
    token->setLocalPosition(from);
    auto* reward = token->getComponent<RewardObj>();
    if (reward == nullptr) continue;
    reward->setSprite(kind);
    // Delays run from 0 to 1.8 s; with the 0.5 s move the last token lands at 2.3 s.
    reward->startMove(to, 0.2f * static_cast<float>(i));
  }
}

}  // namespace bingo::rewards
