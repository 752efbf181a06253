#pragma once

#include "clips/ClipAnim.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
class Label;
}  // namespace bingo::platform

namespace bingo::rewards {

inline constexpr const char* kNewLevelTemplate = "Prefabs/Dialogs/newLevel";

// The level-up celebration: its star clip, the level-up fanfare at 0.5 s and OK from
// 1.8 s; OK opens the bonus dialog (the level-up bonus). OK is the only way on.
class NewLevel : public clips::ClipAnim {
 public:
  NewLevel() : ClipAnim("newLevel") {}

  platform::Button* okButton = nullptr;
  platform::Label* levelLabel = nullptr;

  void playSound();
  void showButton();
  void okClicked();
  void removeSelf();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool _okDone = false;
};

void buildNewLevel(platform::Engine& engine, platform::GameObject& root);

}  // namespace bingo::rewards
