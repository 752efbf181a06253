// Every committed clip file: it loads, its movies have the labels the game plays, and
// every part's picture is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "ClipFixture.h"
#include "platform/clip/ClipAnimation.h"

namespace bingo::clips {
namespace {
namespace fs = std::filesystem;

using Labels = std::set<std::string>;
// file -> linkage -> the labels the game asks for
const std::map<std::string, std::map<std::string, Labels>>& expectedClips() {
  // Built on the first call and kept for the whole run, which is what makes returning a reference
  // valid. The outer key is the folder name without ".swf" and can differ from the linkage inside:
  // spin-1 holds the movie spin, sadHappy3 holds sadHappy. A file may have more movies or labels
  // than are listed here without failing.
  static const std::map<std::string, std::map<std::string, Labels>> clips{
      {"bubbles", {{"bubbles", {"bubblesStart", "bubblesEnd"}}}},
      {"stumpFx", {{"stump", {"stump"}}}},
      {"coinGlow", {{"coinGlow", {"startCoinGlow"}}}},
      {"ticketGlow", {{"ticketGlow", {"startTicketGlow"}}}},
      {"energyGlow", {{"energyGlow", {"startEnergyGlow"}}}},
      {"keyGlow", {{"keyGlow", {"startKeyGlow"}}}},
      {"starGlow", {{"starGlow", {"startStarGlow"}}}},
      {"happy", {{"happy", {"happy", "sad"}}}},
      {"sad", {{"sad", {"sad", "happy"}}}},
      {"sadHappy3", {{"sadHappy", {"sad", "happy"}}}},
      {"spin-1", {{"spin", {"start", "happy", "sad"}}}},
      {"donQuijote", {{"donQuijote", {"playDonQuijote", "happy", "sad"}}}},
      {"combinations", {{"combinations", {"startCombinations"}}}},
      {"koleso", {{"koleso", {"startKoleso"}}}},
      {"tournament", {{"tournament", {"startTournament"}}}},
      {"timerGlow", {{"timerGlow", {"startTimerGlow"}}}},
      {"loading", {{"loading", {"stump"}}}},
      {"energyReady", {{"energy", {"energy"}}}},
      {"TETS3", {{"star", {"start"}}}},
      {"bonus", {{"bonus", {"start", "idle"}}}},
      {"newLevel", {{"newLevel", {"start", "idle"}}}},
      {"crate", {{"crate", {"close", "open"}}}},
  };
  return clips;
}

using ClipAssets = ClipFixture;

// Compares folder and table both ways: a clip on disk must have an entry, and an entry must have
// its clip on disk.
TEST_F(ClipAssets, EveryClipFileLoadsWithItsLabelsAndPictures) {
  start();
  const fs::path folder = fs::path(BINGO_TEST_ASSETS) / "Animations";
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string dir = entry.path().filename().string();
    if (!entry.is_directory() || !dir.ends_with(".swf")) continue;
    // Cuts the four characters of ".swf", so "spin-1.swf" becomes "spin-1".
    const std::string name = dir.substr(0, dir.size() - 4);
    SCOPED_TRACE(name);
    found.insert(name);
    const std::string prefix = "Animations/" + name + ".swf/";
    // The clip's path has no extension, for example "Animations/happy.swf/happy"; the folder
    // prefix is passed separately.
    const auto clip = platform::ClipAnimation::load(engine().resources(), prefix + name, prefix);
    // The log is read only if this fails, as gtest evaluates the message only then. On success the
    // lines stay in place for the check at the end.
    ASSERT_NE(clip, nullptr) << logged().front();

    for (const auto& movie : clip->file().movies) {
      for (const auto& part : movie.parts) {
        // A part without a sprite has no picture to look for.
        if (part.sprite.empty()) continue;
        EXPECT_TRUE(engine().resources().spriteFile(part.sprite))
            << movie.linkage << " part " << part.name << ": " << part.sprite;
      }
    }
    const auto expected = expectedClips().find(name);
    // Must come before the loop below, which goes through the iterator. A new clip folder
    // therefore needs an entry in the table.
    ASSERT_NE(expected, expectedClips().end()) << "a clip nothing plays";
    for (const auto& [linkage, labels] : expected->second) {
      const auto* movie = clip->file().movie(linkage);
      ASSERT_NE(movie, nullptr) << linkage;
      for (const auto& label : labels) {
        EXPECT_NE(movie->label(label), nullptr) << linkage << " label " << label;
      }
    }
  }
  // The other direction: found holds the folders seen above, so a deleted or renamed clip is
  // reported by name.
  for (const auto& [name, movies] : expectedClips()) {
    EXPECT_TRUE(found.count(name)) << name << " is missing";
  }
  // Covers every load above at once, so a clip that loads but logs a line still fails the test.
  EXPECT_TRUE(logged().empty());
}

}  // namespace
}  // namespace bingo::clips
