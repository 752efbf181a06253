/*
 * Parses XML text with pugixml and answers look-ups on the resulting tree. The tree lives in a
 * heap-allocated Impl owned by the document, and each XmlElement is just a raw node pointer into
 * it, turned back into a pugixml handle for every query. A null pointer stands for a missing
 * element and gives empty results, so look-ups can be chained without checks. Queries over
 * descendants share one iterative walk, and number queries share one strict parser that takes the
 * whole text or nothing.
 */
#include "platform/XmlDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string>

namespace bingo::platform {
namespace {

pugi::xml_node nodeOf(const void* node) {
  // pugixml hands out its nodes as mutable handles; we only ever read through them.
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

// The type test matters because processing instructions have names too. A null node has another
// type, so it gives false.
bool nameIs(const pugi::xml_node& node, std::string_view name) {
  return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

// Compares through string_view, since the caller's name need not end in a zero byte. The empty
// attribute returned for a null node or a missing name tests false and has "" as its value, which
// attribute() relies on.
pugi::xml_attribute findAttribute(const void* node, std::string_view name) {
  if (node == nullptr) return {};
  for (const pugi::xml_attribute a : nodeOf(node).attributes()) {
    if (std::string_view(a.name()) == name) return a;
  }
  return {};
}

// The result is a view into the same characters, so it lasts no longer than they do.
std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes no '+'; strip one, but not in front of another sign.
bool stripPlus(std::string_view& s) {
  // The result is false for "+", "+-5" and "++5". Text without a leading plus passes unchanged, so
  // "-5" is still accepted.
  if (s.empty() || s.front() != '+') return true;
  s.remove_prefix(1);
  return !s.empty() && s.front() != '-' && s.front() != '+';
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
  text = trimmed(text);
  if (!stripPlus(text) || text.empty()) return std::nullopt;
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both a range error and leftover characters reject the text. As an int, " +12 " gives 12, while
  // "12px", "1.5" and "99999999999" give nullopt.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Walks in document order by the parent and sibling links rather than by recursion, so a
// file nested however deeply cannot exhaust the call stack.
template <typename F>
void forEachDescendant(const pugi::xml_node& top, F&& f) {
  // For <a><b><c/></b><d/></a> with a as top, the order is b, c, d. After c the walk climbs to b,
  // steps to d, then climbs to a and stops, so siblings of top are not visited.
  pugi::xml_node n = top.first_child();
  while (n && n != top) {
    f(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != top && !n.next_sibling()) n = n.parent();
    if (n != top) n = n.next_sibling();
  }
}

// Takes text at every depth, CDATA included: <a>x<b>y</b>z</a> gives "xyz".
void appendDescendantText(const pugi::xml_node& node, std::string& out) {
  forEachDescendant(node, [&](const pugi::xml_node& c) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  });
}

template <typename F>
void forEachByTag(const pugi::xml_node& node, std::string_view name, F&& f) {
  forEachDescendant(node, [&](const pugi::xml_node& c) {
    if (nameIs(c, name)) f(c);
  });
}

// "line 3, column 7" for the byte offset pugixml reports.
std::string positionOf(std::string_view text, std::ptrdiff_t offset) {
  const auto end =
      std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

std::string XmlElement::name() const {
  return node_ ? nodeOf(node_).name() : std::string();
}

bool XmlElement::hasAttribute(std::string_view name) const {
  return static_cast<bool>(findAttribute(node_, name));
}

std::string XmlElement::attribute(std::string_view name) const {
  return findAttribute(node_, name).value();
}

std::optional<int> XmlElement::intAttribute(std::string_view name) const {
  const pugi::xml_attribute a = findAttribute(node_, name);
  if (!a) return std::nullopt;
  return parseWhole<int>(a.value());
}

std::optional<double> XmlElement::floatAttribute(std::string_view name) const {
  const pugi::xml_attribute a = findAttribute(node_, name);
  if (!a) return std::nullopt;
  // from_chars ignores the process locale, so "1.5" reads the same under a German one.
  const std::optional<double> value = parseWhole<double>(a.value());
  // "inf" and "nan" are never meant in a game file; a typo should not become one.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string XmlElement::innerText() const {
  std::string out;
  if (node_) appendDescendantText(nodeOf(node_), out);
  return out;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (const pugi::xml_node c : nodeOf(node_).children()) {
    // An empty name selects every child element; text and comments are left out in either case.
    if (c.type() == pugi::node_element && (name.empty() || nameIs(c, name))) {
      out.push_back(XmlElement(c.internal_object()));
    }
  }
  return out;
}

XmlElement XmlElement::child(std::string_view name) const {
  if (!node_) return {};
  for (const pugi::xml_node c : nodeOf(node_).children()) {
    // Here an empty name is compared as it stands and does not mean any tag, unlike in children().
    if (nameIs(c, name)) return XmlElement(c.internal_object());
  }
  return {};
}

std::vector<XmlElement> XmlElement::elementsByTagName(std::string_view name) const {
  std::vector<XmlElement> out;
  if (node_) {
    forEachByTag(nodeOf(node_), name,
                 [&](const pugi::xml_node& n) { out.push_back(XmlElement(n.internal_object())); });
  }
  return out;
}

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
// Moving hands over the Impl pointer and leaves the tree where it is, so existing elements stay
// valid and now depend on the new owner. Assigning to a document frees its former tree and ends
// the elements that pointed into it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
  XmlDocument document;
  // load_buffer works on its own copy, so the caller's text may go away after parsing.
  const pugi::xml_parse_result result =
      document.impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default);
  std::string why;
  std::ptrdiff_t where = 0;
  if (!result) {
    why = result.description();
    where = result.offset;
  } else {
    // pugixml accepts a fragment with several top-level elements; XML does not.
    const pugi::xml_node first = document.impl_->doc.document_element();
    // Only elements count here; a comment or processing instruction after the root is allowed.
    for (pugi::xml_node n = first.next_sibling(); n; n = n.next_sibling()) {
      if (n.type() == pugi::node_element) {
        why = "More than one root element";
        where = n.offset_debug();
        break;
      }
    }
  }
  // An empty reason means success. In that case *error is left untouched, so callers must test the
  // returned optional and not the string.
  if (why.empty()) return document;
  if (error) *error = why + " at " + positionOf(text, where);
  return std::nullopt;
}

XmlElement XmlDocument::root() const {
  // A moved-from document has no Impl and answers with an empty element.
  if (!impl_) return {};
  return XmlElement(impl_->doc.document_element().internal_object());
}

std::vector<XmlElement> XmlDocument::elementsByTagName(std::string_view name) const {
  const XmlElement top = root();
  std::vector<XmlElement> out;
  if (top.empty()) return out;
  // The element's own query looks only below itself, so the root is tested separately and, as the
  // first in document order, goes in front.
  if (top.name() == name) out.push_back(top);
  const std::vector<XmlElement> below = top.elementsByTagName(name);
  out.insert(out.end(), below.begin(), below.end());
  return out;
}

}  // namespace bingo::platform
