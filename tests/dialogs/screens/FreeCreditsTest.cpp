/*
 * Follows the dialog that pays tickets for rewarded videos through its panels. One finished video
 * leads to a second panel, where the player takes 4 tickets or watches again for 10; other tests
 * cover a recent second video and a failed one. The helpers open the dialog and play a video to
 * its end, and the tests compare the ticket count with the one read at the start.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "data/PrefKeys.h"
#include "dialogs/screens/FreeCredits.h"
#include "platform/PreferenceStore.h"
#include "rewards/GotRewarded.h"

namespace bingo::dialogs {
namespace {

class FreeCreditsTest : public testing::ScreensFixture {
 protected:
  platform::GameObject* open(platform::VideoMode videos = platform::VideoMode::Ready) {
    // The services start on the first call only. A test that opens the dialog twice keeps the same
    // video object and stored times, and the mode passed the second time has no effect.
    if (video_ == nullptr) {
      rewards::registerRewardDialogs(engine());
      startServices(videos);
    }
    return settled(manager->showFreeCreditsDialog());
  }
  void watch(platform::GameObject* dialog, const std::string& button) {
    tap(dialog, button);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(video_->showing()) << button;
    video_->complete();
    frames(2);
  }
  static bool shown(platform::GameObject* dialog, const char* panel) {
    // Also false when a parent is hidden. The panel must exist, as the result of find is used
    // unchecked.
    return dialog->find(panel)->activeInHierarchy();
  }
};

TEST_F(FreeCreditsTest, OneVideoThenTakeGivesFourTickets) {
  const int before = data->getTicketsCount();
  platform::GameObject* d = open();
  ASSERT_EQ(d->name(), "freeCreditsDialog(Clone)");
  EXPECT_TRUE(shown(d, "firstDescription"));
  watch(d, "firstDescription/watchVideoFirst");
  EXPECT_FALSE(shown(d, "firstDescription"));
  EXPECT_TRUE(shown(d, "secondDescription"));
  // The video alone pays nothing yet; the 4 tickets come with the button.
  EXPECT_EQ(data->getTicketsCount(), before);
  tap(d, "secondDescription/getButton");
  EXPECT_EQ(data->getTicketsCount(), before + 4);
  seconds(1);
  EXPECT_EQ(topName(), "");
}

TEST_F(FreeCreditsTest, TheSecondVideoGivesTenAndSaysSo) {
  const int before = data->getTicketsCount();
  platform::GameObject* d = open();
  watch(d, "firstDescription/watchVideoFirst");
  watch(d, "secondDescription/watchVideoSecond");
  // Ten in total for both videos, not 4 + 10.
  EXPECT_EQ(data->getTicketsCount(), before + 10);
  seconds(1);
  EXPECT_EQ(topName(), "gotRewarded(Clone)");
  EXPECT_EQ(labelText(manager->topDialog(), "countLabel"), "+10");
}

// A second video started less than ten minutes ago: the next first video pays 4 at once.
TEST_F(FreeCreditsTest, WithinTenMinutesOfASecondVideoTheFirstPaysAtOnce) {
  const int before = data->getTicketsCount();
  platform::GameObject* d = open();
  watch(d, "firstDescription/watchVideoFirst");
  tap(d, "secondDescription/watchVideoSecond");
  // The time is stored when the second video starts, so closing it early still counts for the next
  // opening.
  ASSERT_NE(engine().prefs().getString(data::PrefKeys::kDoubleTime), "");
  video_->close();  // closed early: no reward, the dialog waits
  frames(2);
  EXPECT_EQ(data->getTicketsCount(), before);
  // Takes the dialog away without pressing its buttons, so the ticket count stays as it was.
  manager->removeOpenedDialog(d);
  engine().destroy(d);
  frames(2);

  platform::GameObject* again = open();
  watch(again, "firstDescription/watchVideoFirst");
  EXPECT_EQ(data->getTicketsCount(), before + 4);
  seconds(1);
  EXPECT_EQ(topName(), "gotRewarded(Clone)");
}

TEST_F(FreeCreditsTest, WithoutASecondVideoTheThirdPanelPaysFour) {
  const int before = data->getTicketsCount();
  platform::GameObject* d = open();
  watch(d, "firstDescription/watchVideoFirst");
  // Set after the first video has played, so only the second is refused. The flag is static, and
  // the fixture's destructor clears it for later tests.
  services::Velmora::PlaybackError = true;  // a failed video: none is offered for now
  tap(d, "secondDescription/watchVideoSecond");
  EXPECT_FALSE(video_->showing());
  EXPECT_TRUE(shown(d, "thirdDescription"));
  EXPECT_FALSE(shown(d, "secondDescription"));
  EXPECT_EQ(data->getTicketsCount(), before);
  tap(d, "thirdDescription/getButton2");
  EXPECT_EQ(data->getTicketsCount(), before + 4);
}

}  // namespace
}  // namespace bingo::dialogs
