#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "dialogs/screens/ShopCatalog.h"
#include "platform/Behaviour.h"

namespace bingo::platform {
class Button;
}  // namespace bingo::platform

namespace bingo::dialogs {

// A shop of five store packs for real money, the last one given for a video instead
// when one is ready (the coins and tickets shops). Every press acts at once; the dialog
// stays open while a purchase runs.
class StoreShopDialog : public platform::Behaviour {
 public:
  platform::Button* firstItemButton = nullptr;
  platform::Button* secondItemButton = nullptr;
  platform::Button* thitdItemButton = nullptr;
  platform::Button* fourthItemButton = nullptr;
  platform::Button* fifthItemButton = nullptr;

  // 0 for the first button.
  void itemClicked(std::size_t index);

  [[nodiscard]] const std::array<StorePack, 5>& packs() const { return packs_; }
  [[nodiscard]] const std::string& entrance() const { return entrance_; }

 protected:
  StoreShopDialog(std::array<StorePack, 5> packs, std::string entrance)
      : packs_(packs), entrance_(std::move(entrance)) {}
  void onEnable() override;
  void onDisable() override;

 private:
  [[nodiscard]] std::array<platform::Button*, 5> buttons() const {
    return {firstItemButton, secondItemButton, thitdItemButton, fourthItemButton, fifthItemButton};
  }
  std::array<StorePack, 5> packs_;
  std::string entrance_;
};

}  // namespace bingo::dialogs
