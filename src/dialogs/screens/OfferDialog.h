#pragma once

#include <cstdint>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/DateTime.h"

namespace bingo::platform {
class Button;
class Label;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The mixed offer pack against a three-hour countdown that starts again by itself
// whenever it runs out while the dialog is open. The window is the profile's
// `openedTime` on its game clock: it starts when the game starts, so every run starts
// a new one.
class OfferDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/offerDialog";
  static constexpr std::int64_t kWindowSeconds = 3 * 3600;

  platform::Button* buyButton = nullptr;
  platform::Label* timeLabel = nullptr;

  void buyClicked();
  // Once a second while the dialog exists.
  void timer();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  [[nodiscard]] std::int64_t remainingSeconds() const;
};

}  // namespace bingo::dialogs
