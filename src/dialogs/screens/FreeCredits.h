#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The free tickets offer: a video gives 4 tickets, a second one 10 instead. A second video
// started less than 10 minutes ago ("doubleTime") pays 4 at once after the first.
class FreeCredits : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/freeCreditsDialog";
  static constexpr int kTickets = 4;
  static constexpr int kDoubleTickets = 10;
  static constexpr int kDoubleWindowMinutes = 10;

  platform::GameObject* firstDescription = nullptr;
  platform::GameObject* secondDescription = nullptr;
  platform::GameObject* thirdDescription = nullptr;
  platform::Button* watchVideoFirst = nullptr;
  platform::Button* watchVideoSecond = nullptr;
  platform::Button* getButton = nullptr;
  platform::Button* getButton2 = nullptr;
  int stage = 1;

  void watchFirstClicked();
  void watchSecondClicked();
  void getClicked();
  void onVideoCompleted();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void close();
  void showPanel(platform::GameObject* panel);
};

void buildFreeCredits(platform::Engine& engine, platform::GameObject& root);

}  // namespace bingo::dialogs
