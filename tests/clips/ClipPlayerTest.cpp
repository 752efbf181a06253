// The clip player on clip files of the test's own: attaching, labels on game time,
// groups, and files that cannot be played.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "ClipFixture.h"
#include "platform/Sprite.h"
#include "platform/clip/ClipFile.h"
#include "platform/clip/ClipPlayer.h"

namespace bingo::clips {
namespace {
namespace fs = std::filesystem;
using platform::ClipMovie;
using platform::ClipPlayer;
using platform::GameObject;

// fps 10: a frame is 0.1 s. "run" moves the dot from x 0 to 1 and loops; "once" moves
// it on to 2 while the dot and its group fade, and stops.
constexpr const char* kDotClip = R"(<clip fps="10">
  <movie linkage="dot">
    <part name="rig">
      <key frame="10" alpha="1"/>
      <key frame="20" alpha="0.5"/>
    </part>
    <part name="dot" sprite="dot" parent="rig">
      <key frame="0" x="0" y="3"/>
      <key frame="10" x="1" alpha="0.5"/>
      <key frame="20" x="2" alpha="0"/>
    </part>
    <label name="run" from="0" to="10" end="loop"/>
    <label name="once" from="10" to="20" end="stop"/>
  </movie>
</clip>
)";

constexpr const char* kDotSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="8"/></svg>)";

// The stream is a temporary, so the file is written and closed by the end of the statement and can
// be read as soon as this returns.
void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Gives each test a folder of its own holding one good clip, "dot", and an engine that uses that
// folder as its assets. An object with an empty ClipPlayer is ready; the test loads the file
// itself.
class ClipPlayerTest : public ClipFixture {
 protected:
  ClipPlayerTest() {
    // The process id keeps parallel runs (both builds, several checkouts) apart.
    dir_ = fs::temp_directory_path() /
           ("bingo-clips-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left behind. The clip and its
    // picture are written before the engine starts on the folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sprites");
    writeClip("dot", kDotClip);
    writeFile(dir_ / "Animations/dot.swf/dot.svg", kDotSvg);
    start(dir_);
    clip_ = engine().createObject("clip");
    player_ = clip_->addComponent<ClipPlayer>();
  }
  ~ClipPlayerTest() override { fs::remove_all(dir_); }

  // Follows the layout of the real assets: "dot" becomes Animations/dot.swf/dot.xml. An existing
  // file is overwritten.
  void writeClip(const std::string& name, const std::string& text) {
    writeFile(dir_ / "Animations" / (name + ".swf") / (name + ".xml"), text);
  }
  bool load(const std::string& name) {
    const std::string prefix = "Animations/" + name + ".swf/";
    return player_->loadAnimation(prefix + name, prefix);
  }
  // The path goes through "rig" because the dot names that part as its parent, so the movie's
  // objects are nested in the same way.
  static GameObject* dotOf(const ClipMovie& movie) { return movie.object()->find("rig/dot"); }
  static float alphaOf(const ClipMovie& movie) {
    return dotOf(movie)->getComponent<platform::Sprite>()->alpha();
  }

  fs::path dir_;
  GameObject* clip_ = nullptr;
  ClipPlayer* player_ = nullptr;
};

TEST_F(ClipPlayerTest, AttachBuildsTheMovieUnderTheClipWithItsPictures) {
  ASSERT_TRUE(load("dot"));
  ClipMovie* movie = player_->attachMovie("dot", "dot0", player_->nextHighestDepth());
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->object()->parent(), clip_);
  EXPECT_EQ(movie->object()->name(), "dot0");
  // The first movie took depth 0, so the next free one is 1.
  EXPECT_EQ(player_->nextHighestDepth(), 1);

  GameObject* rig = movie->object()->findChild("rig");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->getComponent<platform::Sprite>(), nullptr) << "a group draws nothing";
  const auto* sprite = dotOf(*movie)->getComponent<platform::Sprite>();
  ASSERT_NE(sprite, nullptr);
  const auto file = engine().resources().spriteFile(sprite->spriteName());
  ASSERT_TRUE(file);
  // Compares the files themselves, not the spelling of their paths.
  EXPECT_TRUE(fs::equivalent(*file, dir_ / "Animations/dot.swf/dot.svg"));
  // Attached, not playing: the first frame's pose.
  EXPECT_FLOAT_EQ(dotOf(*movie)->localPosition().y, 3.0f);
  EXPECT_FALSE(movie->playing());
  EXPECT_TRUE(logged().empty());

  // A linkage the loaded file does not have gives nullptr and one log line.
  EXPECT_EQ(player_->attachMovie("nothing", "x", 1), nullptr);
  EXPECT_EQ(logged().size(), 1u);
}

TEST_F(ClipPlayerTest, LabelsLoopOrHoldTheirLastFrameOnGameTime) {
  ASSERT_TRUE(load("dot"));
  struct Case {
    const char* label;
    double after;
    float x;
    float alpha;  // what is drawn: the dot's own times its group's
    bool playing;
  };
  // At 10 fps 0.25 s is frame 2.5: x is 0.25, the dot's alpha is 1 - 0.5 * 0.25 = 0.875, and the
  // rig is still at 1. 1.25 s is frame 12.5, which wraps to 2.5. "once" begins at frame 10, so 0.5
  // s is frame 15: x is 1.5, the dot's alpha 0.25 and the rig's 0.75.
  const Case cases[] = {
      {"run", 0.25, 0.25f, 0.875f, true},
      {"run", 1.25, 0.25f, 0.875f, true},  // wrapped round once
      {"once", 0.5, 1.5f, 0.25f * 0.75f, true},
      {"once", 3.0, 2.0f, 0.0f, false},  // held at its last frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " after " + std::to_string(c.after));
    // Each case gets a new movie, so its label starts from its own first frame. The movies of
    // earlier cases stay attached beside it.
    ClipMovie* movie = player_->attachMovie("dot", "dot", player_->nextHighestDepth());
    ASSERT_TRUE(movie->gotoAndPlay(c.label));
    seconds(c.after);
    EXPECT_NEAR(dotOf(*movie)->localPosition().x, c.x, 1e-3);
    EXPECT_NEAR(alphaOf(*movie), c.alpha, 0.01);
    EXPECT_EQ(movie->playing(), c.playing);
    EXPECT_EQ(movie->currentLabel(), c.label);
  }
  // The first case's movie, last told to play "run", so that label must survive the failed call.
  ClipMovie* movie = player_->movies().front().get();
  EXPECT_FALSE(movie->gotoAndPlay("nowhere"));
  EXPECT_EQ(movie->currentLabel(), "run") << "an unknown label changes nothing";
}

TEST_F(ClipPlayerTest, AZeroTimeScaleFreezesAMovie) {
  ASSERT_TRUE(load("dot"));
  ClipMovie* movie = player_->attachMovie("dot", "dot0", 0);
  movie->gotoAndPlay("run");
  seconds(0.2);
  engine().setTimeScale(0);
  seconds(1.0);
  // Two frames of the clip passed before the freeze, so x stands at 0.2 through the whole second.
  EXPECT_NEAR(dotOf(*movie)->localPosition().x, 0.2f, 1e-3);
  engine().setTimeScale(1);
  seconds(0.1);
  // The frozen second is not made up for: 0.1 s more moves x by 0.1 and no further.
  EXPECT_NEAR(dotOf(*movie)->localPosition().x, 0.3f, 1e-3);
}

TEST_F(ClipPlayerTest, AMissingOrBrokenFileAttachesNothingAndLogsOneLine) {
  const std::string good = kDotClip;
  // Breaks the good clip in one place by replacing the first match, so each case has one reason to
  // fail. If the clip above changes and the text is no longer found, replace() throws and the test
  // fails, rather than passing on an unbroken file.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* what;
    std::optional<std::string> text;  // nullopt: no file
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"not xml", good.substr(0, 60)},
      {"not a clip", "<movie linkage=\"dot\"/>"},
      {"no movie", "<clip fps=\"10\"/>"},
      {"zero fps", replaced("fps=\"10\"", "fps=\"0\"")},
      {"keys out of order", replaced("frame=\"20\" x=\"2\"", "frame=\"5\" x=\"2\"")},
      {"unknown ease", replaced("x=\"1\" alpha", "ease=\"wobble\" x=\"1\" alpha")},
      {"not a number", replaced("x=\"1\"", "x=\"one\"")},
      {"parent not before", replaced("parent=\"rig\"", "parent=\"later\"")},
      {"label backwards", replaced("from=\"10\" to=\"20\"", "from=\"20\" to=\"10\"")},
      {"label ending", replaced("end=\"stop\"", "end=\"bounce\"")},
      {"unknown element",
       replaced("<label name=\"run\"", "<sound name=\"x\"/><label name=\"run\"")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new name for each case, so no case can meet a file that an earlier one loaded.
    const std::string name = "broken" + std::to_string(n++);
    if (c.text) writeClip(name, *c.text);
    logged();
    EXPECT_FALSE(load(name));
    EXPECT_FALSE(player_->isLoaded());
    // With no file loaded, attaching must return nullptr. The load, this call and the two frames
    // after it may together write one line, and that line must name the clip's path.
    EXPECT_EQ(player_->attachMovie("dot", "dot0", 0), nullptr);
    frames(2);
    const auto lines = logged();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Animations/" + name + ".swf/" + name), std::string::npos) << lines[0];
  }
  // Counted once after the whole table: none of the broken files may have left an object under the
  // clip.
  EXPECT_EQ(clip_->childCount(), 0u);
}

TEST_F(ClipPlayerTest, AFileChangedOnDiskIsReadAgain) {
  ASSERT_TRUE(load("dot"));
  ASSERT_TRUE(load("dot")) << "a second load of the same file";
  std::string renamed = kDotClip;
  // 13 is the length of linkage="dot" with its quotes. Attaching "spot" can succeed only if the
  // new text was read, as the first version has no such movie.
  renamed.replace(renamed.find("linkage=\"dot\""), 13, "linkage=\"spot\"");
  writeClip("dot", renamed);
  ASSERT_TRUE(load("dot"));
  EXPECT_NE(player_->attachMovie("spot", "spot0", 0), nullptr);
  EXPECT_TRUE(logged().empty());
}

// A plain TEST: parsing works on a string and needs neither an engine nor a folder.
TEST(ClipFile, KeysCarryOverWhatTheyLeaveOutAndEaseTowardsTheNext) {
  const auto file = platform::ClipFile::parse(R"(<clip fps="30"><movie linkage="m">
      <part name="p" sprite="s" y="2" rot="10">
        <key frame="10" x="0" ease="easeOutQuad"/>
        <key frame="20" x="4" sx="3"/>
      </part>
      <part name="still" sprite="s" x="5"/>
    </movie></clip>)");
  ASSERT_TRUE(file);
  const auto& part = file->movies[0].parts[0];
  EXPECT_EQ(part.poseAt(0), part.poseAt(10)) << "holds before the first key";
  // Frame 15 is half way from key 10 to key 20. easeOutQuad gives 1 - 0.5 * 0.5 = 0.75 there, so x
  // is 4 * 0.75 = 3. The ease is written on the key the movement starts from.
  EXPECT_FLOAT_EQ(part.poseAt(15).x, 3.0f) << "half way on easeOutQuad";
  // The first key leaves sx out and so starts at 1: 1 + 2 * 0.75 = 2.5.
  EXPECT_FLOAT_EQ(part.poseAt(15).sx, 2.5f);
  EXPECT_FLOAT_EQ(part.poseAt(15).y, 2.0f) << "from the part";
  EXPECT_FLOAT_EQ(part.poseAt(99).x, 4.0f) << "holds after the last key";
  EXPECT_FLOAT_EQ(part.poseAt(99).rot, 10.0f);
  // A part without keys keeps the pose written on the part itself.
  EXPECT_FLOAT_EQ(file->movies[0].parts[1].poseAt(7).x, 5.0f);
}

}  // namespace
}  // namespace bingo::clips
