// What the player is told about their saves: shown over the lobby, through the real
// game on a real data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../data/TempDir.h"
#include "LobbyFixture.h"
#include "app/GameWiring.h"
#include "data/GameDataController.h"
#include "data/SaveNotices.h"
#include "data/UserDataFile.h"
#include "dialogs/DialogsController.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"

namespace bingo::lobby {
namespace {

namespace fs = std::filesystem;
using data::GameDataController;
using data::UserData;
using testing::kFrame;

constexpr const char* kNotice = "saveNoticeDialog(Clone)";

// The wired game on a data folder that outlives it, so a test can start it again.
class SaveNotices : public ::testing::Test {
 protected:
  SaveNotices() { platform::Log::setEchoToStderr(false); }
  ~SaveNotices() override {
    quit();
    platform::Log::setEchoToStderr(true);
  }

  // Starts the game and plays on to the lobby.
  void launch() {
    quit();
    platform::EngineConfig config;
    config.seed = 1;
    config.assetDir = BINGO_TEST_ASSETS;
    config.dataDir = dir_.path();
    config.now = platform::DateTime::fromCivil(2026, 3, 1, 12);
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    video_ = std::make_unique<platform::RewardedVideo>(*engine_, platform::VideoMode::None);
    app::wireGame(*engine_, *video_, platform::StoreMode::Sandbox);
    engine_->loadScene("SplashScene");
    engine_->applyPendingSceneLoad();
    for (int i = 0; i < 600 && engine_->sceneName() != "MainMenu"; ++i) frames(1);
    ASSERT_EQ(engine_->sceneName(), "MainMenu");
    (void)engine_->audio().takePlayed();
  }
  void quit() {
    engine_.reset();
    video_.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrame);
  }

  [[nodiscard]] static std::string topDialog() {
    const platform::GameObject* top = dialogs::DialogsController::instance()->topDialog();
    return top != nullptr && !top->isDestroying() ? top->name() : "";
  }
  [[nodiscard]] static std::string labelText(const std::string& name) {
    platform::GameObject* top = dialogs::DialogsController::instance()->topDialog();
    platform::GameObject* o = top != nullptr ? top->find(name) : nullptr;
    if (o == nullptr || !o->activeInHierarchy()) return "";
    const auto* label = o->getComponent<platform::Label>();
    // The text as read, whatever its line breaks.
    std::string text = label != nullptr ? label->text() : "";
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  }
  // Waits for the notice to slide in, then taps its OK as a player would.
  void pressOk() {
    frames(60);
    platform::GameObject* ok =
        dialogs::DialogsController::instance()->topDialog()->find("okButton");
    ASSERT_NE(ok, nullptr);
    float px = 0, py = 0;
    engine_->camera().worldToScreen(ok->worldPosition(), px, py);
    const platform::HitArea* hit = engine_->hitTest(px, py);
    ASSERT_TRUE(hit != nullptr && &hit->gameObject() == ok) << "OK cannot be touched";
    engine_->input().queuePress(px, py);
    frames(1);
    engine_->input().queueRelease(px, py);
    frames(60);
  }
  // The effects heard since the last call (the music aside).
  [[nodiscard]] std::vector<std::string> soundsHeard() {
    std::vector<std::string> paths;
    for (const auto& [path, t] : engine_->audio().takePlayed()) {
      if (path.rfind("Audio/SFX/", 0) == 0) paths.push_back(path);
    }
    return paths;
  }
  [[nodiscard]] fs::path ud() const { return dir_.path() / "ud.dat"; }
  void write(const fs::path& file, const std::string& content) const {
    std::ofstream(file, std::ios::binary) << content;
  }

  data::testing::TempDir dir_;
  std::unique_ptr<platform::RewardedVideo> video_;
  std::unique_ptr<platform::Engine> engine_;
};

// Whatever is wrong with the file, the player hears of it and learns where it was kept.
TEST_F(SaveNotices, AnUnreadableProgressFileIsNamedOverTheLobby) {
  const auto whole = data::encodeUserData({5, 900, 40, 20, 20, 3, 1, 0});
  const std::string wholeText(whole.begin(), whole.end());
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases{
      {"empty", [this](const fs::path& p) { write(p, ""); }},
      {"truncated",
       [&](const fs::path& p) { write(p, wholeText.substr(0, wholeText.size() - 9)); }},
      {"garbage", [this](const fs::path& p) { write(p, "\x01\x02 not a wallet"); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quit();
    fs::remove(ud());  // the good file the case before made
    c.make(ud());
    launch();
    frames(2);
    ASSERT_EQ(topDialog(), kNotice);
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{"Audio/SFX/swipe"}) << "a sound as it opens";
    std::string kept = ud().string() + ".unreadable-20260301-120000";
    if (n++ > 0) kept += "-" + std::to_string(n);
    EXPECT_EQ(labelText("ribbon/title"), "New game started");
    EXPECT_NE(labelText("textLabel").find("could not be read"), std::string::npos);
    EXPECT_EQ(labelText("pathPlate/pathLabel"), kept);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(GameDataController::instance()->getCoinsCount(), 100);

    pressOk();
    EXPECT_EQ(topDialog(), "");
    EXPECT_EQ(soundsHeard(), std::vector<std::string>{"Audio/SFX/swipe"}) << "a sound on OK";
    // Said once: the next visit to the lobby says nothing more.
    engine_->loadScene("MainMenu");
    frames(3);
    EXPECT_EQ(topDialog(), "");
  }
  // A start on the new, good file has nothing to say.
  launch();
  frames(2);
  EXPECT_EQ(topDialog(), "");
}

// Every save failing (here the temporary file's name is taken by a folder) is said once,
// the game goes on, and the player hears when saving works again.
TEST_F(SaveNotices, FailingSavesAreSaidOnceAndTheirRecoveryToo) {
  launch();
  frames(2);
  EXPECT_EQ(topDialog(), "");
  GameDataController& gdc = *GameDataController::instance();
  fs::path tmp = ud();
  tmp += ".tmp";
  fs::create_directory(tmp);
  gdc.addCoins(5);
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Progress not saved");
  EXPECT_NE(labelText("textLabel").find("goes on without saving"), std::string::npos)
      << labelText("textLabel");
  EXPECT_EQ(labelText("pathPlate/pathLabel"), dir_.path().string());
  gdc.addCoins(5);  // fails again: not said again
  pressOk();
  EXPECT_EQ(topDialog(), "");
  EXPECT_EQ(gdc.getCoinsCount(), 110) << "the game goes on with the wallet in memory";
  EXPECT_EQ(data::decodeUserData(*data::readWholeFile(ud()))->coinsCount, 100);

  fs::remove(tmp);
  gdc.addCoins(1);
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Progress saved");
  EXPECT_EQ(labelText("pathPlate/pathLabel"), "") << "no path to show";
  EXPECT_EQ(data::decodeUserData(*data::readWholeFile(ud()))->coinsCount, 111);
  pressOk();
  fs::create_directory(tmp);
  gdc.addCoins(1);
  frames(70);
  EXPECT_EQ(topDialog(), "") << "each cause is said once a run";
}

// A read-only data folder: the saved progress is read, and the first save says that
// nothing can be saved.
TEST_F(SaveNotices, AReadOnlyFolderSaysSoAtTheFirstSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  launch();  // makes the settings, the lock file and ud.dat
  quit();
  ASSERT_TRUE(data::writeFileAtomically(ud(), data::encodeUserData({5, 900, 41, 20, 20, 3, 1, 0})));
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  launch();
  frames(2);
  GameDataController& gdc = *GameDataController::instance();
  EXPECT_EQ(gdc.getCoinsCount(), 900);
  gdc.addCoins(5);
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_NE(labelText("textLabel").find("read-only"), std::string::npos) << labelText("textLabel");
  pressOk();

  // A damaged file there cannot even be moved aside: it is left alone and never saved over.
  quit();
  fs::permissions(dir_.path(), fs::perms::owner_all);
  write(ud(), "junk");
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  launch();
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Progress not loaded");
  EXPECT_NE(labelText("textLabel").find("nor moved out of the way"), std::string::npos);
  EXPECT_EQ(labelText("pathPlate/pathLabel"), ud().string());
  pressOk();
  GameDataController::instance()->addCoins(5);
  frames(70);
  EXPECT_EQ(topDialog(), "") << "a file left in place is not written, so no save fails";
  fs::permissions(dir_.path(), fs::perms::owner_all);
  std::ifstream in(ud(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "junk");
}

TEST(SaveNoticeWords, NameTheCausePlainly) {
  struct Case {
    int errnum;
    const char* says;
  };
  const Case cases[] = {
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk is full"},
      {EROFS, "data folder is read-only"},
      {EACCES, "data folder is read-only"},
      {EIO, "could not be saved (Input/output error)."},
      {0, "could not be saved."},
  };
  for (const Case& c : cases) {
    const data::SaveNotice n = data::notices::saveFailed(c.errnum, "/data");
    EXPECT_NE(n.text.find(c.says), std::string::npos) << n.text;
    EXPECT_NE(n.text.find("goes on without saving"), std::string::npos) << n.text;
    EXPECT_EQ(n.path, "/data");
  }
}

// A damaged preference store and a damaged progress file: both said, one after the
// other, each naming where its file was kept.
TEST_F(SaveNotices, ADamagedSettingsFileIsSaidAfterTheProgressFile) {
  write(dir_.path() / "prefs.sqlite", std::string(4096, 'x'));
  write(ud(), "junk");
  launch();
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "New game started");
  pressOk();
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Settings reset");
  EXPECT_NE(labelText("textLabel").find("sound"), std::string::npos);
  EXPECT_EQ(labelText("pathPlate/pathLabel")
                .rfind((dir_.path() / "prefs.sqlite.unreadable-").string(), 0),
            0u);
  pressOk();
  EXPECT_EQ(topDialog(), "");
}

// A settings file that cannot be opened at all (a folder stands in its name): the game
// plays with its settings in memory and says they are not saved.
TEST_F(SaveNotices, SettingsThatCannotBeKeptAreSaid) {
  fs::create_directory(dir_.path() / "prefs.sqlite");
  launch();
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Settings not saved");
  EXPECT_NE(labelText("textLabel").find("kept until you close the game"), std::string::npos);
  pressOk();
  EXPECT_EQ(topDialog(), "");
  EXPECT_TRUE(GameDataController::instance()->musicOn);
}

// A file the game may not open for now is not damaged: it stays as it is, nothing is
// written over it, and once it can be read it is loaded.
TEST_F(SaveNotices, AFileClosedToTheGameIsKeptAndLoadedOnceItOpens) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const auto saved = data::encodeUserData({5, 900, 41, 20, 20, 3, 1, 0});
  ASSERT_TRUE(data::writeFileAtomically(ud(), saved));
  fs::permissions(ud(), fs::perms::none);
  launch();
  frames(2);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Progress not loaded");
  EXPECT_NE(labelText("textLabel").find("Permission denied"), std::string::npos);
  EXPECT_EQ(labelText("pathPlate/pathLabel"), ud().string());
  pressOk();
  GameDataController& gdc = *GameDataController::instance();
  gdc.addCoins(7);  // not saved over the file
  fs::permissions(ud(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(data::readWholeFile(ud()), saved);

  // The next visit to the lobby finds it readable and takes the saved progress.
  engine_->loadScene("MainMenu");
  frames(3);
  EXPECT_EQ(gdc.getCoinsCount(), 900);
  EXPECT_EQ(gdc.getTicketsCount(), 41);
  ASSERT_EQ(topDialog(), kNotice);
  EXPECT_EQ(labelText("ribbon/title"), "Progress loaded");
  pressOk();
  gdc.addCoins(1);
  EXPECT_EQ(data::decodeUserData(*data::readWholeFile(ud()))->coinsCount, 901);
}

}  // namespace
}  // namespace bingo::lobby
