#include "services/Settings.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/XmlDocument.h"

namespace bingo::services {
namespace {
using platform::XmlElement;

constexpr const char* kFile = "settings";

struct BuiltInProduct {
  const char* pack;
  const char* price;
};
// The same values as assets/settings.xml.
constexpr std::array<BuiltInProduct, Settings::kProductCount> kProducts{{
    {"tickets50", "$0.99"},
    {"tickets100", "$1.99"},
    {"tickets200", "$3.49"},
    {"tickets500", "$7.99"},
    {"tickets1000", "$14.99"},
    {"coins100", "$0.99"},
    {"coins500", "$3.99"},
    {"coins1000", "$6.99"},
    {"coins2500", "$14.99"},
    {"coins5000", "$24.99"},
    {"offer80", "$4.99"},
    {"lototry", "$0.99"},
    {"lototry50", "$1.99"},
    {"lototry100", "$2.99"},
}};
constexpr const char* kIdPrefix = "com.zibbo.bingo.";

Settings& storage() {
  static Settings s = Settings::builtIn();
  return s;
}

void missing(const std::string& what) {
  platform::Log::warning("settings.xml has no " + what + "; using the built-in value");
}

// An attribute of the first element with this tag; keeps `value` when absent.
void readAttribute(const platform::XmlDocument& doc, const char* tag, const char* attribute,
                   std::string& value) {
  const auto elements = doc.elementsByTagName(tag);
  if (!elements.empty() && elements.front().hasAttribute(attribute)) {
    value = elements.front().attribute(attribute);
    return;
  }
  missing(std::string(tag) + " " + attribute);
}
}  // namespace

Settings Settings::builtIn() {
  Settings s;
  for (std::size_t i = 0; i < kProductCount; ++i) {
    s.products[i] = {kProducts[i].pack, std::string(kIdPrefix) + kProducts[i].pack,
                     kProducts[i].price};
  }
  s.storeLink = "https://play.google.com/store/apps/details?id=com.zibbo.bingo";
  s.amazonStoreLink = "https://www.amazon.com/gp/mas/dl/android?p=com.zibbo.bingo";
  s.socialPageLink = "https://www.facebook.com/zibbobingo";
  s.adSdkName = "zibbo-video";
  s.notificationActivityClass = "com.zibbo.bingo.GameActivity";
  s.notificationServiceClass = "com.zibbo.bingo.notify.ReminderService";
  return s;
}

Settings Settings::parse(std::optional<std::string_view> text) {
  Settings s = builtIn();
  if (!text) {
    platform::Log::warning("Error while reading settings.xml; using the built-in settings");
    return s;
  }
  std::string error;
  const auto doc = platform::XmlDocument::parse(*text, &error);
  if (!doc) {
    platform::Log::warning("Error while reading settings.xml (" + error +
                           "); using the built-in settings");
    return s;
  }
  readAttribute(*doc, "store", "link", s.storeLink);
  readAttribute(*doc, "store", "amazonLink", s.amazonStoreLink);
  readAttribute(*doc, "social", "page", s.socialPageLink);
  readAttribute(*doc, "ads", "sdkName", s.adSdkName);
  readAttribute(*doc, "notifications", "activityClass", s.notificationActivityClass);
  readAttribute(*doc, "notifications", "serviceClass", s.notificationServiceClass);
  const auto listed = doc->elementsByTagName("product");
  for (Product& p : s.products) {
    const auto row = std::find_if(listed.begin(), listed.end(), [&p](const XmlElement& e) {
      return e.attribute("pack") == p.pack;
    });
    if (row == listed.end()) {
      missing("product " + p.pack);
      continue;
    }
    if (row->hasAttribute("id")) {
      p.id = row->attribute("id");
    } else {
      missing("id for " + p.pack);
    }
    if (row->hasAttribute("price")) {
      p.price = row->attribute("price");
    } else {
      missing("price for " + p.pack);
    }
  }
  return s;
}

const Settings& Settings::global() {
  return storage();
}

void Settings::load(const platform::Resources& resources) {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const auto text = resources.loadText(kFile);
  // Member by member: the strings stay where the store constants point.
  storage() = parse(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

const Settings::Product* Settings::productById(std::string_view id) const {
  for (const Product& p : products) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const std::string& Settings::productId(std::string_view pack) const {
  static const std::string kNone;
  for (const Product& p : products) {
    if (p.pack == pack) return p.id;
  }
  return kNone;
}

}  // namespace bingo::services
