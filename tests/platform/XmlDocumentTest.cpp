/*
 * Parses short XML texts and checks what can be read back through the document and its elements.
 * Parsing returns an optional document and can fill in an error string; everything else starts
 * from the root or from a search by tag name. Lookups that find nothing give empty elements, empty
 * text or no value, so callers can chain them without checks. The remaining tests cover strict
 * number parsing, very deep nesting, elements that outlive a move of their document, and error
 * positions.
 */
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

#include <limits>

namespace bingo::platform {
namespace {

// ADD_FAILURE marks the test as failed but doesn't stop it, so a stand-by document with an empty
// root is returned. The caller's later checks then fail normally instead of reading an empty
// optional.
XmlDocument parseOrFail(std::string_view text) {
  std::string error;
  std::optional<XmlDocument> doc = XmlDocument::parse(text, &error);
  if (!doc) ADD_FAILURE() << "parse failed: " << error;
  return doc ? std::move(*doc) : std::move(*XmlDocument::parse("<empty/>"));
}

// One element with attribute v, to try attribute texts one at a time.
XmlDocument withValue(const std::string& v) {
  // The text is pasted in unescaped, so it must not contain a double quote, an ampersand or a
  // less-than sign.
  return parseOrFail("<e v=\"" + v + "\"/>");
}

TEST(XmlDocument, ReadsAttributes) {
  const XmlDocument doc = parseOrFail(
      R"(<layout version="3"><card name="Zibbo &amp; co" x=" 12 " scale="1.25"/></layout>)");
  const XmlElement root = doc.root();
  EXPECT_EQ(root.name(), "layout");
  EXPECT_EQ(root.intAttribute("version"), 3);
  const XmlElement card = root.child("card");
  EXPECT_TRUE(card.hasAttribute("name"));
  EXPECT_EQ(card.attribute("name"), "Zibbo & co");
  EXPECT_EQ(card.intAttribute("x"), 12);
  // 1.25 has an exact binary form, so plain equality works here.
  EXPECT_EQ(card.floatAttribute("scale"), 1.25);
  // Attribute names are case-sensitive.
  EXPECT_FALSE(card.hasAttribute("Name"));
}

TEST(XmlDocument, MissingAttributesAndElementsReadAsNothing) {
  const XmlDocument doc = parseOrFail("<a><b/></a>");
  const XmlElement b = doc.root().child("b");
  EXPECT_FALSE(b.hasAttribute("x"));
  EXPECT_EQ(b.attribute("x"), "");
  EXPECT_EQ(b.intAttribute("x"), std::nullopt);
  EXPECT_EQ(b.floatAttribute("x"), std::nullopt);

  // The child of a missing element is itself a missing element, so a long chain needs only one
  // check at its end.
  const XmlElement missing = doc.root().child("nope").child("deeper");
  EXPECT_TRUE(missing.empty());
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.name(), "");
  EXPECT_EQ(missing.attribute("x"), "");
  EXPECT_EQ(missing.intAttribute("x"), std::nullopt);
  EXPECT_EQ(missing.innerText(), "");
  EXPECT_TRUE(missing.children().empty());
  EXPECT_TRUE(missing.elementsByTagName("b").empty());
}

// Blanks around the number are allowed, but one sign at most and nothing after the digits.
// 2147483648 is one past the largest int and must give no value, neither wrapping round nor being
// clamped.
TEST(XmlDocument, IntAttributeTakesOnlyAWholeNumber) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12},
      {" 12 ", 12},
      {"\t-4\n", -4},
      {"+7", 7},
      {"0", 0},
      {"2147483647", std::numeric_limits<int>::max()},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"+-3", std::nullopt},
      {"- 3", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"+", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(withValue(text).root().intAttribute("v"), expected) << '"' << text << '"';
  }
}

// Exponents and a bare leading point are accepted. 1e999 is well formed but too large for a
// double, so it gives no value and not infinity.
TEST(XmlDocument, FloatAttributeTakesOnlyAFiniteNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1.25", 1.25},          {" -0.5 ", -0.5},      {"3", 3.0},
      {"+2.5", 2.5},           {".5", 0.5},           {"1e3", 1000.0},
      {"1,5", std::nullopt},  // a decimal comma is a mistake in the file, not a locale
      {"1.5x", std::nullopt},  {"nan", std::nullopt}, {"inf", std::nullopt},
      {"1e999", std::nullopt}, {"+-1", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(withValue(text).root().floatAttribute("v"), expected) << '"' << text << '"';
  }
}

TEST(XmlDocument, InnerTextJoinsAllTextBelow) {
  const XmlDocument doc = parseOrFail("<p>Hello <b>big</b> world<![CDATA[ & <more>]]> &lt;3</p>");
  // Text is joined in document order with its spaces kept. The CDATA part is taken literally, so
  // its <more> is text and not a tag, while &lt; outside it is decoded.
  EXPECT_EQ(doc.root().innerText(), "Hello big world & <more> <3");
  EXPECT_EQ(doc.root().child("b").innerText(), "big");
}

TEST(XmlDocument, FindsChildrenAndDescendantsInDocumentOrder) {
  const XmlDocument doc =
      parseOrFail(R"(<b id="0"><!-- note --><b id="1"><b id="2"/></b>text<c><b id="3"/></c></b>)");
  // An element without a usable id becomes -1, so a wrong match shows up in the compared list and
  // isn't dropped.
  auto ids = [](const std::vector<XmlElement>& elements) {
    std::vector<int> out;
    for (const XmlElement& e : elements) out.push_back(e.intAttribute("id").value_or(-1));
    return out;
  };
  const XmlElement root = doc.root();
  EXPECT_TRUE(doc.elementsByTagName("x").empty());
  // A search from the document can match the root itself, hence id 0. The same search from the
  // root element covers only what lies below it and starts at 1.
  EXPECT_EQ(ids(doc.elementsByTagName("b")), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ids(root.elementsByTagName("b")), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ids(root.child("b").elementsByTagName("b")), std::vector<int>{2});
  EXPECT_EQ(root.children().size(), 2u);  // comments and text are not elements
  // Only direct children count here, so the nested ids 2 and 3 are left out.
  EXPECT_EQ(ids(root.children("b")), std::vector<int>{1});
  EXPECT_EQ(root.child("c").child("b").intAttribute("id"), 3);
}

// A damaged or hostile content file: far deeper than the call stack could follow.
TEST(XmlDocument, WalksAVeryDeepFileWithoutRecursion) {
  constexpr int kDepth = 1'000'000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  // The item and the text sit at the very bottom, so both the tag search and innerText have to go
  // through all the levels. Destroying the document at the end of the test has to cope with the
  // same depth.
  text += "<item id='7'/>x";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  const XmlDocument doc = parseOrFail(text);
  const std::vector<XmlElement> items = doc.elementsByTagName("item");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].intAttribute("id"), 7);
  EXPECT_EQ(doc.root().innerText(), "x");
}

TEST(XmlDocument, ElementsStayValidWhenTheDocumentMoves) {
  std::optional<XmlDocument> parsed = XmlDocument::parse("<deck><card n='5'/></deck>");
  ASSERT_TRUE(parsed);
  const XmlElement card = parsed->root().child("card");
  const XmlDocument moved = std::move(*parsed);
  // The element was taken before the move, and now the object it came from is gone. It stays
  // usable only if elements refer to storage that the move hands over, and not to the XmlDocument
  // object itself.
  parsed.reset();
  EXPECT_EQ(card.intAttribute("n"), 5);
  EXPECT_EQ(moved.root().child("card").intAttribute("n"), 5);
}

TEST(XmlDocument, RejectsMalformedTextAndSaysWhere) {
  const char* bad[] = {"", "not xml", "<a><b></a>", "<a x=1/>", "<a/><b/>", "<a>"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(XmlDocument::parse(text, &error).has_value()) << '"' << text << '"';
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(XmlDocument::parse("<a>\n  <b>\n</a>\n", &error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(XmlDocument::parse("<a"));  // no error string wanted
}

}  // namespace
}  // namespace bingo::platform
