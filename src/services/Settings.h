#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bingo::platform {
class Resources;
}  // namespace bingo::platform

namespace bingo::services {

// The values the outside services need that are ours to choose: the store's product
// identifiers and the sandbox's display prices, the store and social page links, the
// ad SDK's name and the notification service's class names. They live in
// assets/settings.xml; every value also has a built-in copy, used (with one log line)
// when the file or the value is missing.
class Settings {
 public:
  struct Product {
    std::string pack;  // the identifier's suffix, "tickets50"
    std::string id;    // "com.zibbo.bingo.tickets50"
    std::string price;
  };
  static constexpr std::size_t kProductCount = 14;

  // In the store's order: tickets, coins, the offer, the loto tries.
  std::array<Product, kProductCount> products;
  std::string storeLink;
  std::string amazonStoreLink;
  std::string socialPageLink;
  std::string adSdkName;
  std::string notificationActivityClass;
  std::string notificationServiceClass;

  [[nodiscard]] static Settings builtIn();
  // The file's text (nullopt: no file); each missing value logs a line and keeps the
  // built-in one.
  [[nodiscard]] static Settings parse(std::optional<std::string_view> text);

  // The game's settings: the built-in values until load() has read the file. The
  // strings keep their addresses, so the store constants can refer to them.
  [[nodiscard]] static const Settings& global();
  // Reads "settings" once per run; later calls do nothing.
  static void load(const platform::Resources& resources);

  // nullptr when no pack has this full identifier.
  [[nodiscard]] const Product* productById(std::string_view id) const;
  // The full identifier of a pack by its suffix; "" for an unknown pack.
  [[nodiscard]] const std::string& productId(std::string_view pack) const;
};

}  // namespace bingo::services
