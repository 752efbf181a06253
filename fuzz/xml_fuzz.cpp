// Any bytes given to the XML reader: no crash, and every query on what it returns is safe.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::platform::XmlDocument;
  using bingo::platform::XmlElement;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto doc = XmlDocument::parse(text);
  if (!doc) return 0;
  for (const XmlElement& e : doc->elementsByTagName("item")) {
    (void)e.intAttribute("level");
    (void)e.floatAttribute("multiplier");
    (void)e.innerText();
    (void)e.child("missing").attribute("x");
  }
  for (const XmlElement& c : doc->root().children()) (void)c.name();
  return 0;
}
