/*
 * Checks how the settings XML is read and what fills the gaps when values, or the whole file, are
 * missing. Settings::parse() is compared with Settings::builtIn(), and the log shows how many
 * values fell back. The first test also runs Settings::load(), which publishes the product ids
 * through static members of other classes. No engine is needed, just the resource folder.
 */
#include "services/Settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "services/Purchaser.h"
#include "services/Velmora.h"

namespace bingo::services {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    platform::Log::setEchoToStderr(false);
    // Empties the log buffer, because the tests below count its lines exactly.
    platform::Log::takeRecent();
  }
  ~SettingsTest() override { platform::Log::setEchoToStderr(true); }
};

// Compares field by field, so a failure names the value that differs and, for products, its index.
void expectSame(const Settings& a, const Settings& b) {
  for (std::size_t i = 0; i < Settings::kProductCount; ++i) {
    EXPECT_EQ(a.products[i].pack, b.products[i].pack) << i;
    EXPECT_EQ(a.products[i].id, b.products[i].id) << i;
    EXPECT_EQ(a.products[i].price, b.products[i].price) << i;
  }
  EXPECT_EQ(a.storeLink, b.storeLink);
  EXPECT_EQ(a.amazonStoreLink, b.amazonStoreLink);
  EXPECT_EQ(a.socialPageLink, b.socialPageLink);
  EXPECT_EQ(a.adSdkName, b.adSdkName);
  EXPECT_EQ(a.notificationActivityClass, b.notificationActivityClass);
  EXPECT_EQ(a.notificationServiceClass, b.notificationServiceClass);
}

// The built-in copy is the fallback for a damaged install: it must say what the file says.
TEST_F(SettingsTest, TheShippedFileAndTheBuiltInValuesAgree) {
  const platform::Resources resources(BINGO_TEST_ASSETS);
  const auto text = resources.loadText("settings");
  ASSERT_TRUE(text.has_value());
  expectSame(Settings::parse(*text), Settings::builtIn());
  // Without this check the comparison proves little: a value missing from the file would be filled
  // from the built-in copy and still agree. An empty log shows that nothing was filled in.
  EXPECT_TRUE(platform::Log::takeRecent().empty());

  Settings::load(resources);
  EXPECT_EQ(Velmora::IAP_TICKETS_50, "com.zibbo.bingo.tickets50");
  EXPECT_EQ(Velmora::IAP_LOTOTRY_100, "com.zibbo.bingo.lototry100");
  // The addresses are compared, not the text: both names must refer to one string, so that loading
  // new settings changes both.
  EXPECT_EQ(&Purchaser::offer_80, &Velmora::IAP_OFFER_80);
}

TEST_F(SettingsTest, AMissingValueLogsOneLineAndKeepsTheBuiltInOne) {
  // tickets50 is complete, coins100 lacks its id, and the remaining packs are absent.
  const Settings s = Settings::parse(R"(<settings>
      <store link="https://example.test/store"/>
      <products>
        <product pack="tickets50" id="test.tickets50" price="1 EUR"/>
        <product pack="coins100" price="2 EUR"/>
      </products>
    </settings>)");
  const Settings builtIn = Settings::builtIn();
  EXPECT_EQ(s.storeLink, "https://example.test/store");
  EXPECT_EQ(s.products[0].id, "test.tickets50");
  EXPECT_EQ(s.products[0].price, "1 EUR");
  // Index 5 is coins100, after the five ticket packs. Its id falls back while its price still
  // comes from the text, so fallback works per value, not per product.
  EXPECT_EQ(s.products[5].id, builtIn.products[5].id);
  EXPECT_EQ(s.products[5].price, "2 EUR");
  EXPECT_EQ(s.products[1].id, builtIn.products[1].id);
  EXPECT_EQ(s.adSdkName, builtIn.adSdkName);
  const auto lines = platform::Log::takeRecent();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "settings.xml has no id for coins100; using the built-in value"),
            1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "settings.xml has no ads sdkName; using the built-in value"),
            1);
  // amazonLink, social, ads, two notification names, 12 missing packs, one id.
  EXPECT_EQ(lines.size(), 18u);
}

TEST_F(SettingsTest, NoFileOrABrokenOneGivesTheBuiltInSettingsWithOneLine) {
  // The empty optional stands for a file that was not found, the other for XML cut off in the
  // middle of a tag.
  for (const std::optional<std::string_view> text :
       {std::optional<std::string_view>(), std::optional<std::string_view>("<settings><store")}) {
    platform::Log::takeRecent();
    expectSame(Settings::parse(text), Settings::builtIn());
    // One line covers the whole failure; the values are not reported one by one as they are for a
    // readable file.
    EXPECT_EQ(platform::Log::takeRecent().size(), 1u);
  }
}

}  // namespace
}  // namespace bingo::services
