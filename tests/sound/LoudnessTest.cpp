// The loudness the mix aims at, measured on the shipped files with the game's gains:
// the caller near -16 LUFS, the music 8-10 dB under it, the effects under the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OfflineMix.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Mix.h"

namespace bingo::sound {
namespace {
namespace fs = std::filesystem;
using platform::SoundGroup;

// Resource paths of the files under an Audio folder.
std::vector<std::string> clipsUnder(const std::string& folder) {
  // Walks the folder and its subfolders and returns names in the form the audio code takes, such
  // as "Audio/SFX/coin": relative to the assets, without extension.
  std::vector<std::string> out;
  const fs::path root = fs::path(BINGO_TEST_ASSETS);
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (entry.path().extension() != ".ogg") continue;
    auto rel = fs::relative(entry.path(), root);
    rel.replace_extension();
    // The generic form has forward slashes on each platform, as the resource paths do.
    out.push_back(rel.generic_string());
  }
  // Directory order is unspecified; sorting makes runs and their messages comparable.
  std::sort(out.begin(), out.end());
  return out;
}

// Needs an engine only for its decoder: clips are decoded and measured, and no frame is stepped.
class Loudness : public ::testing::Test {
 protected:
  Loudness() {
    platform::Log::setEchoToStderr(false);
    platform::EngineConfig config;
    config.assetDir = BINGO_TEST_ASSETS;
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
  }
  ~Loudness() override { platform::Log::setEchoToStderr(true); }

  // The median loudness of the clips as the game plays them, and the loudest.
  struct Spread {
    double median = 0;
    // The same value loudness() returns for silence, so an empty list reads as silent.
    double loudest = -100;
  };
  Spread measure(const std::vector<std::string>& clips, SoundGroup group) {
    std::vector<double> values;
    for (const auto& clip : clips) {
      platform::DecodedSound sound;
      EXPECT_TRUE(engine_->audio().decode(clip, sound)) << clip;
      // The gain of the group is applied before measuring, so the figures change with the mix
      // levels as well as with the files.
      values.push_back(testing::loudness(sound, platform::mix::levelGain(group)));
    }
    std::sort(values.begin(), values.end());
    Spread s;
    if (!values.empty()) {
      // With an even count this is the upper of the two middle values: of four, index 2.
      s.median = values[values.size() / 2];
      s.loudest = values.back();
    }
    return s;
  }

  std::unique_ptr<platform::Engine> engine_;
};

TEST_F(Loudness, TheCallerLeadsTheEffectsAndTheMusicSitsUnderBoth) {
  std::vector<std::string> voice;
  for (const char* folder : {"Audio/Bingo/Balls", "Audio/Bingo/Numbers", "Audio/Bingo/Phrases",
                             "Audio/Announces", "Audio/SFX/12 bingo"}) {
    for (auto& c : clipsUnder(folder)) voice.push_back(c);
  }
  std::vector<std::string> effects = clipsUnder("Audio/Bingo/FX");
  for (auto& c : clipsUnder("Audio/SFX")) {
    // The "12 bingo" clips lie under the effects folder but are spoken, and they were already
    // added to the voice list.
    if (c.find("12 bingo") == std::string::npos) effects.push_back(c);
  }
  const auto music = clipsUnder("Audio/Music");
  // Lower bounds on the counts, so a wrong asset folder cannot pass with a few clips.
  ASSERT_GT(voice.size(), 150u);
  ASSERT_GT(effects.size(), 15u);
  ASSERT_GT(music.size(), 9u);

  const Spread v = measure(voice, SoundGroup::Voice);
  const Spread e = measure(effects, SoundGroup::Effects);
  const Spread m = measure(music, SoundGroup::Music);
  RecordProperty("voice", std::to_string(v.median));
  std::printf("voice %.1f (loudest %.1f), effects %.1f (%.1f), music %.1f (%.1f)\n", v.median,
              v.loudest, e.median, e.loudest, m.median, m.loudest);
  EXPECT_NEAR(v.median, -16.0, 1.5);
  // With the voice at -16, the music has to lie between -26 and -24.
  EXPECT_GE(v.median - m.median, 8.0);
  EXPECT_LE(v.median - m.median, 10.0);
  EXPECT_LT(e.median, v.median - 2.0);
  EXPECT_LT(e.loudest, v.median + 2.0);  // no effect shouts over the caller
}

}  // namespace
}  // namespace bingo::sound
