#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::round {

// The offer of three extra balls when the round ended early: pay tickets, watch a
// video, or let it go; five seconds to decide.
class ContinueGameDialog : public platform::Behaviour {
 public:
  static constexpr const char* ENTRANCE_EXTRA_BALLS = "extraBalls";

  platform::Label* counterLabel = nullptr;
  platform::Button* okButton = nullptr;
  platform::Label* okButtonLabel = nullptr;
  platform::Button* watchButton = nullptr;
  platform::Button* cancelButton = nullptr;
  int counter = 5;

  void counterFun();
  void okClicked();
  void watchClicked();
  void cancelClicked();
  void OnExtraBallsCompleted();
  // The round ended for good before the player answered: the offer goes, nothing is paid.
  void withdraw();

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void close();
  void switchOff();
  [[nodiscard]] int price() const;

  bool answered_ = false;  // paid, watched to the end, declined or timed out
};

}  // namespace bingo::round
