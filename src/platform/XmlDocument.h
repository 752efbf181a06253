#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bingo::platform {

class XmlDocument;

// A read-only view of one element of an XmlDocument; valid while the document lives.
// A default-constructed (or missing) element is empty: every query on it returns
// nothing, so chains of lookups never crash on a malformed file.
class XmlElement {
 public:
  XmlElement() = default;

  [[nodiscard]] bool empty() const { return node_ == nullptr; }
  explicit operator bool() const { return !empty(); }
  [[nodiscard]] std::string name() const;
  [[nodiscard]] bool hasAttribute(std::string_view name) const;
  // The attribute's text, or "" when absent.
  [[nodiscard]] std::string attribute(std::string_view name) const;
  // The attribute as a whole decimal integer; nullopt when absent or not a number
  // (surrounding spaces are allowed, trailing junk is not).
  [[nodiscard]] std::optional<int> intAttribute(std::string_view name) const;
  [[nodiscard]] std::optional<double> floatAttribute(std::string_view name) const;
  // The concatenated text of the element's children (its inner text).
  [[nodiscard]] std::string innerText() const;
  // Direct child elements, in document order; with a name only those with that tag.
  [[nodiscard]] std::vector<XmlElement> children(std::string_view name = {}) const;
  [[nodiscard]] XmlElement child(std::string_view name) const;
  // Every descendant element with this tag, in document order.
  [[nodiscard]] std::vector<XmlElement> elementsByTagName(std::string_view name) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(const void* node) : node_(node) {}
  const void* node_ = nullptr;  // a pugi::xml_node's internal pointer
};

class XmlDocument {
 public:
  // nullopt when the text is not well-formed XML; error() then says why and where.
  static std::optional<XmlDocument> parse(std::string_view text, std::string* error = nullptr);
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  [[nodiscard]] XmlElement root() const;
  [[nodiscard]] std::vector<XmlElement> elementsByTagName(std::string_view name) const;

 private:
  XmlDocument();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bingo::platform
