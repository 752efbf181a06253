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
// whenever it runs out while the dialog is open.
class OfferDialog : public platform::Behaviour {
 public:
  static constexpr const char* kTemplate = "Prefabs/Dialogs/offerDialog";
  static constexpr std::int64_t kWindowSeconds = 3 * 3600;

  platform::Button* buyButton = nullptr;
  platform::Label* timeLabel = nullptr;

  // The start of the current offer window, on the device's local clock. Not saved: it is
  // set when the offer is first opened in a run, so every run starts a new window.
  static std::optional<platform::DateTime> openedTime;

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
