#pragma once

#include <string>

#include "dialogs/screens/ShopCatalog.h"
#include "platform/GameObject.h"

namespace bingo::dialogs {

// The shop's one door to the services bridge: videos, store purchases, the prices the
// store shows and the store page. Without a bridge there is no video and nothing can be
// bought; each such attempt logs one line.
class ShopServices {
 public:
  [[nodiscard]] static bool isVideoAvailable(const std::string& entrance);
  // false (and a log line) when there is no bridge to show it.
  static bool showVideo(const std::string& entrance);
  // screen: the dialog the player bought on; the store's sheet ends with it.
  static void purchase(StorePack pack, const platform::GameObject& screen);
  [[nodiscard]] static const std::string& productId(StorePack pack);
  // The sandbox store's price text for the pack, from the services' settings.
  [[nodiscard]] static std::string displayPrice(StorePack pack);
  // The game's page in the app store this build is for.
  [[nodiscard]] static std::string storeLink();
};

}  // namespace bingo::dialogs
