#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/Behaviour.h"

namespace bingo::data {
class GameDataController;
}  // namespace bingo::data

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// A shop of four items bought with coins (the energy and keys shops, priced alike); the
// fourth is given for a video instead when one is ready. Too few coins opens the coins
// shop on top; nothing is paid.
class CoinShopDialog : public platform::Behaviour {
 public:
  platform::Button* firstItemButton = nullptr;
  platform::Button* secondItemButton = nullptr;
  platform::Button* thitdItemButton = nullptr;
  platform::Button* fourthItemButton = nullptr;

  // 0 for the first button.
  void itemClicked(std::size_t index);

  [[nodiscard]] const std::string& entrance() const { return entrance_; }

 protected:
  explicit CoinShopDialog(std::string entrance) : entrance_(std::move(entrance)) {}
  void onEnable() override;
  void onDisable() override;
  // Credits what the item gives, after its coins were taken.
  virtual void give(data::GameDataController& data, int amount) = 0;
  // After a purchase went through.
  virtual void bought() {}
  void close();

 private:
  [[nodiscard]] std::array<platform::Button*, 4> buttons() const {
    return {firstItemButton, secondItemButton, thitdItemButton, fourthItemButton};
  }
  std::string entrance_;
};

}  // namespace bingo::dialogs
