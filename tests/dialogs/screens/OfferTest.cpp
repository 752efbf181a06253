/*
 * Checks the clock text and the three-hour countdown of the offer dialog. The start of the window
 * is kept in the profile, not in the dialog, so the tests move it back or close the dialog and
 * then read the label again.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "dialogs/screens/OfferDialog.h"
#include "dialogs/screens/ShopCatalog.h"

namespace bingo::dialogs {
namespace {

TEST(FormatTimeOfDay, ShowsHoursMinutesAndSecondsOfADay) {
  struct Case {
    long long seconds;
    const char* text;
  };
  // 86461 is one day and 61 seconds, so the day drops out and 00:01:01 remains; a negative time
  // shows as zero.
  const Case cases[] = {{0, "00:00:00"},     {1, "00:00:01"},     {10799, "02:59:59"},
                        {10800, "03:00:00"}, {86399, "23:59:59"}, {86400 + 61, "00:01:01"},
                        {-5, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(formatTimeOfDay(c.seconds), c.text) << c.seconds;
}

using Offer = testing::ScreensFixture;

TEST_F(Offer, CountsDownEverySecondAndStartsAgainAfterZero) {
  platform::GameObject* dialog = manager->showOfferDialog();
  ASSERT_NE(dialog, nullptr);
  auto* time = dialog->find("timeLabel")->getComponent<platform::Label>();
  EXPECT_EQ(time->text(), "03:00:00") << "a new window starts at the first open";
  // The game clock ticks with real time; step past each second so that it has.
  seconds(1.05);
  EXPECT_EQ(time->text(), "02:59:59");

  // As if the window had started almost three hours ago.
  data->openedTime = data->openedTime.addSeconds(-(OfferDialog::kWindowSeconds - 3));
  // The start moved back by 10797 seconds and 2.05 have run by the next check: 10799 whole seconds
  // of 10800, so one is left.
  seconds(1.0);
  EXPECT_EQ(time->text(), "00:00:01");
  seconds(1.0);
  EXPECT_EQ(time->text(), "00:00:01") << "the window ran out: the label waits a tick";
  seconds(1.0);
  EXPECT_EQ(time->text(), "02:59:59");
}

TEST_F(Offer, TheWindowOutlivesTheDialog) {
  manager->showOfferDialog();
  seconds(1.05);
  manager->destoyOpenedDialog();
  seconds(600);
  platform::GameObject* again = manager->showOfferDialog();
  // 601 whole seconds have passed, and 10800 - 601 = 10199, which is 2 h 49 min 59 s.
  EXPECT_EQ(labelText(again, "timeLabel"), "02:49:59");
}

}  // namespace
}  // namespace bingo::dialogs
