/*
 * Drives the sound service on a headless engine and checks which clips it starts, when they start
 * and how loud they are. A test first calls launch(), which builds the engine, the profile and the
 * service, then asks for sounds and moves time on with seconds(). Results come from two records
 * kept by the engine's audio: the played one, read through heard() and paths(), and the mixed one,
 * which adds group and gain. The tests count on a read emptying its record, so they read one
 * before the part they measure. Because the service and the profile are reached through static
 * instances, launch() must come before audio() or profile() is used.
 */
#include "sound/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameDataController.h"
#include "data/PlayerOptions.h"
#include "data/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace bingo::sound {
namespace {
using data::GameDataController;
using Played = std::vector<std::pair<std::string, double>>;

// One step of simulated time. It is also the tolerance of the timing checks, since a waiting line
// can start only when a frame is stepped.
constexpr double kFrame = 1.0 / 60.0;

// The profile and the sound service as the splash makes them, on a headless engine
// whose sounds last as long as their files.
class AudioManagerTest : public ::testing::Test {
 protected:
  // The echo setting is static and so shared with other tests in the same program; the destructor
  // turns it back on.
  AudioManagerTest() { platform::Log::setEchoToStderr(false); }
  ~AudioManagerTest() override { platform::Log::setEchoToStderr(true); }

  // `stored` runs before the profile reads the switches.
  void launch(const std::function<void(platform::PreferenceStore&)>& stored = {}) {
    // A test may launch more than once. The old engine goes before the new one is made, so the
    // fixture never holds two at a time.
    engine_.reset();
    platform::EngineConfig config;
    config.seed = 7;
    config.assetDir = BINGO_TEST_ASSETS;
    engine_ =
        std::make_unique<platform::Engine>(config, platform::makeHeadlessBackend(config.assetDir));
    if (stored) stored(engine_->prefs());
    engine_->createObject("GameDataController")->addComponent<GameDataController>();
    engine_->createObject("AudioManager")->addComponent<AudioManager>();
    // One frame lets the new components start. The played record is then emptied, so a test sees
    // only the sounds it asked for.
    engine_->step(kFrame);
    (void)heard();
  }

  platform::Engine& engine() { return *engine_; }
  // Dereferences the static instance, so it is valid only after launch(). The service is looked up
  // on each call, which keeps it right after a relaunch.
  static AudioManager& audio() { return *AudioManager::instance(); }
  static GameDataController& profile() { return *GameDataController::instance(); }
  // Takes the clips started since the last take, each with its start time. Comparing whole lists
  // in the tests works only because a take leaves nothing behind for the next.
  Played heard() { return engine_->audio().takePlayed(); }
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (auto& [path, at] : heard()) out.push_back(path);
    return out;
  }
  // Rounds to whole frames: 0.2 s gives 12.5, cut to 12 steps, and 0.25 s gives 15.5, cut to 15.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) engine_->step(kFrame);
  }
  // Expected times are worked out from the real length of the clip, so replacing a sound file
  // needs no change in the tests.
  [[nodiscard]] double length(const std::string& clip) const {
    return engine_->audio().clipLength(clip);
  }

 private:
  std::unique_ptr<platform::Engine> engine_;
};

TEST_F(AudioManagerTest, EachPartOfTheBallVoiceStartsWhenThePartBeforeItHasEnded) {
  launch();
  int phrases = 0;
  for (int n = 1; n <= 75; ++n) {
    // Fifteen numbers to a letter: 1 to 15 give 1, 16 gives 2 and 75 gives 5.
    const int letter = (n - 1) / 15 + 1;
    const std::string phrase = "Audio/Bingo/Phrases/phrase_" + std::to_string(n);
    const std::string ball = "Audio/Bingo/Balls/ball_" + std::to_string(letter);
    const std::string number = "Audio/Bingo/Numbers/" + std::to_string(n);
    SCOPED_TRACE(number);
    const double calledAt = engine().gameTime();
    audio().playBall(letter, n);
    // Long enough for the number to have begun even when a phrase comes first: two hand-overs cost
    // at most two frames, about 0.03 s of the 0.2 s. The number may still be sounding when the
    // next ball is called, and that ball is expected to start at once all the same.
    seconds(length(phrase) + length(ball) + 0.2);
    const Played voice = heard();

    // Ball and number, with the phrase in front when one is drawn. This is an ASSERT because the
    // lines below index into the list.
    ASSERT_TRUE(voice.size() == 2 || voice.size() == 3);
    const bool withPhrase = voice.size() == 3;
    phrases += withPhrase ? 1 : 0;
    std::vector<std::string> expected{ball, number};
    if (withPhrase) expected.insert(expected.begin(), phrase);
    for (std::size_t i = 0; i < voice.size(); ++i) EXPECT_EQ(voice[i].first, expected[i]);
    EXPECT_NEAR(voice[0].second, calledAt, 1e-9);
    // Polled once a frame: each part starts within a frame of the end of the one before.
    for (std::size_t i = 1; i < voice.size(); ++i) {
      const double ended = voice[i - 1].second + length(voice[i - 1].first);
      // Guards the bounds that follow: with a length near zero, parts started all together would
      // pass as a sequence.
      ASSERT_GT(length(voice[i - 1].first), 0.1);
      EXPECT_GE(voice[i].second, ended - 1e-6);
      EXPECT_LE(voice[i].second, ended + kFrame + 1e-6);
    }
  }
  // About one ball in sixteen is introduced by its nickname.
  EXPECT_GT(phrases, 0);
  // With 75 balls at one in sixteen, about five phrases are expected, so the limits leave wide
  // room for chance.
  EXPECT_LT(phrases, 20);
}

TEST_F(AudioManagerTest, WithTheVoiceOffNoPartOfABallIsHeard) {
  launch();
  // Switched on the running profile, not in the stored settings, so the service has to follow the
  // change without a restart.
  profile().setVoiceOn(false);
  for (int n = 1; n <= 75; ++n) {
    audio().playBall((n - 1) / 15 + 1, n);
    seconds(0.5);
  }
  // Gives a part that was queued late the time to show itself before the record is checked.
  seconds(5);
  EXPECT_TRUE(heard().empty());
}

// Pairs a clip with the call that must play it. The std::function takes a pointer to a member
// function as well as a lambda, which the calls that need an argument use.
struct Sound {
  const char* clip;
  std::function<void(AudioManager&)> play;
};

// The effects: silent while the sounds switch is off.
const std::vector<Sound> kEffects{
    {"Audio/SFX/lose", &AudioManager::playEndHints},
    {"Audio/SFX/swipe", &AudioManager::playSwipe},
    {"Audio/SFX/bubble", &AudioManager::playBubble},
    {"Audio/SFX/bonus_ticket", &AudioManager::playBonusTicket},
    {"Audio/SFX/coin", &AudioManager::playCoinTicket},
    {"Audio/SFX/ticket", &AudioManager::playTicketTicket},
    {"Audio/SFX/crateTicket", &AudioManager::playCrateTicket},
    {"Audio/SFX/stars_resultscreen", &AudioManager::playStar},
    {"Audio/SFX/crate", &AudioManager::playCrate},
    {"Audio/SFX/energy_full", &AudioManager::playEnergyFull},
    {"Audio/SFX/12 bingo/3 user", [](AudioManager& a) { a.playBingoLeft(3); }},
    {"Audio/SFX/bonusDialog", &AudioManager::playBonusDialog},
    {"Audio/SFX/newLeveDialog", &AudioManager::playNewLeveDialog},
    {"Audio/SFX/spinSound", &AudioManager::playSpinSound},
    {"Audio/SFX/reelStop", &AudioManager::playReelStop},
    {"Audio/SFX/spinWin", &AudioManager::playSpinWin},
    {"Audio/SFX/wheelOfFortune", &AudioManager::playWheel},
    {"Audio/SFX/zibboHappy", &AudioManager::playZibboHappy},
    {"Audio/SFX/cry voice", &AudioManager::playZibboSad},
};

// Spoken and stamp sounds: heard whatever the switch says.
const std::vector<Sound> kAlways{
    {"Audio/Announces/readyAnnounce", &AudioManager::playReadyAnnounce},
    {"Audio/Announces/goAnnounce", &AudioManager::playGoAnnounce},
    {"Audio/Announces/roundOverAnnounce", &AudioManager::playRoundOverAnnounce},
    {"Audio/Bingo/Phrases/bingo", &AudioManager::playBingo},
    {"Audio/Bingo/Phrases/badBingo", &AudioManager::playBadBingo},
    {"Audio/Bingo/FX/stumpFX", &AudioManager::playStumpFx},
    {"Audio/Bingo/FX/selectedTile", &AudioManager::playSelectedTile},
    {"Audio/Bingo/Numbers/42", [](AudioManager& a) { a.playBallNumber(42); }},
};

TEST_F(AudioManagerTest, TheSoundsSwitchSilencesEffectsButNotSpeechOrStamps) {
  launch();
  for (const bool soundsOn : {true, false}) {
    SCOPED_TRACE(soundsOn ? "sounds on" : "sounds off");
    profile().setSoundsOn(soundsOn);
    for (const auto* table : {&kEffects, &kAlways}) {
      // The address of the table picks the expectation: clips in kAlways are due in both passes,
      // those in kEffects only in the pass with sounds on.
      const bool heardHere = soundsOn || table == &kAlways;
      for (const Sound& s : *table) {
        SCOPED_TRACE(s.clip);
        EXPECT_GT(length(s.clip), 0.0);  // the catalogue names a file that exists
        s.play(audio());
        seconds(3);  // spoken lines wait for each other
        EXPECT_EQ(paths(),
                  heardHere ? std::vector<std::string>{s.clip} : std::vector<std::string>{});
      }
    }
  }
}

TEST_F(AudioManagerTest, OnlyOneToSevenBingosLeftHaveAClip) {
  launch();
  // Runs past both ends of the range, so 0 and 8, the nearest counts without a clip, are covered
  // along with a negative one.
  for (int count = -1; count <= 12; ++count) {
    SCOPED_TRACE(count);
    audio().playBingoLeft(count);
    seconds(3);
    const bool clip = count >= 1 && count <= 7;
    const std::string path = "Audio/SFX/12 bingo/" + std::to_string(count) + " user";
    EXPECT_EQ(paths(), clip ? std::vector<std::string>{path} : std::vector<std::string>{});
  }
}

TEST_F(AudioManagerTest, TheMusicSwitchSetsTheVolumeOfTheLoopingTheme) {
  // Starts from each stored value and then flips it, so both directions of the switch are tested
  // while a track is playing.
  for (const bool storedOn : {true, false}) {
    SCOPED_TRACE(storedOn ? "stored on" : "stored off");
    launch([storedOn](platform::PreferenceStore& prefs) {
      prefs.setInt(data::PrefKeys::kMusicOn, storedOn ? 1 : 0);
    });
    platform::Audio& player = engine().audio();
    // The service counts volume from 0 to 100, the player from 0 to 1; the two checks below each
    // other keep the scales in step.
    EXPECT_EQ(audio().musicVolume, storedOn ? 100.0f : 0.0f);
    audio().playMainMenuTheme();
    EXPECT_EQ(player.musicPath(), "Audio/Music/MainTheme");
    EXPECT_EQ(player.musicVolume(), storedOn ? 1.0f : 0.0f);

    // No play call follows the switch, so the new volume has to reach the track that is already
    // running.
    profile().setMusicOn(!storedOn);
    EXPECT_EQ(audio().musicVolume, storedOn ? 0.0f : 100.0f);
    EXPECT_EQ(player.musicVolume(), storedOn ? 0.0f : 1.0f);
    audio().playThemeMusic(3);
    EXPECT_EQ(audio().themeClip, "Audio/Music/theme_3");
    EXPECT_EQ(player.musicPath(), "Audio/Music/theme_3");
    EXPECT_EQ(player.musicVolume(), storedOn ? 0.0f : 1.0f);
    // Each track appears once. A track started at volume 0 is still recorded, and a change of
    // volume does not start it again.
    EXPECT_EQ(paths(), (std::vector<std::string>{"Audio/Music/MainTheme", "Audio/Music/theme_3"}));
  }
}

TEST_F(AudioManagerTest, ASecondSoundServiceRemovesItself) {
  launch();
  AudioManager* first = AudioManager::instance();
  platform::GameObject* copy = engine().createObject("AudioManager");
  // The id is kept because the object is expected to be gone after the next step, when the pointer
  // may no longer be used. Looking up the id then gives null.
  const platform::GameObject::Id copyId = copy->id();
  copy->addComponent<AudioManager>();
  engine().step(kFrame);
  EXPECT_EQ(AudioManager::instance(), first);
  EXPECT_EQ(engine().objectById(copyId), nullptr);
  // A single entry shows that the first service still works and that the copy does not play along
  // with it.
  audio().playCoinTicket();
  EXPECT_EQ(paths(), std::vector<std::string>{"Audio/SFX/coin"});
}

}  // namespace
}  // namespace bingo::sound

namespace bingo::sound {
namespace {

// The caller's lines as the mixer got them: path and start time.
std::vector<std::pair<std::string, double>> voiceLines(platform::Engine& engine) {
  // Taking the mix empties it for the other groups too, so a test that also needs effects or music
  // must read takeMixed() itself.
  std::vector<std::pair<std::string, double>> out;
  for (const auto& e : engine.audio().takeMixed()) {
    if (e.group == platform::SoundGroup::Voice) out.emplace_back(e.path, e.at);
  }
  return out;
}

TEST_F(AudioManagerTest, LinesDueInOneFrameAreSaidOneAfterAnotherAndOnceEach) {
  launch();
  (void)engine().audio().takeMixed();
  // Start times in the mix are compared with real time, while the played record above is compared
  // with game time.
  const double t0 = engine().realTime();
  // Three rivals win in one tick: three winner rows and the count drops to 7.
  audio().playBingoLeft(1);
  audio().playBingoLeft(1);
  audio().playBingoLeft(1);
  audio().playBingoLeft(7);
  seconds(5);
  const auto lines = voiceLines(engine());
  // Four requests leave two lines: the three for one winner become one, and the count of seven
  // follows it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, "Audio/SFX/12 bingo/1 user");
  EXPECT_EQ(lines[1].first, "Audio/SFX/12 bingo/7 user");
  EXPECT_NEAR(lines[0].second, t0, kFrame + 1e-6);
  const double firstEnds = lines[0].second + length(lines[0].first);
  EXPECT_GE(lines[1].second, firstEnds - 1e-6);
  // The second line may start up to one frame after the first has ended, because the queue moves
  // on only when a frame is stepped.
  EXPECT_LE(lines[1].second, firstEnds + kFrame + 1e-6);
}

TEST_F(AudioManagerTest, ABallCallDropsTheWaitingLinesButKeepsThePlayersBingo) {
  launch();
  (void)engine().audio().takeMixed();
  audio().playRoundOverAnnounce();  // being said
  audio().playBingoLeft(3);         // waits
  audio().playBingo();              // the player's claim: waits at the front
  // Puts the announcement well under way, so the ball call meets one line being said and two
  // waiting.
  seconds(0.2);
  audio().playBall(1, 7);
  seconds(8);
  std::vector<std::string> said;
  for (auto& [path, at] : voiceLines(engine())) said.push_back(path);
  // The nickname is drawn by chance; leave it out of the comparison.
  std::erase(said, std::string("Audio/Bingo/Phrases/phrase_7"));
  // The announcement is finished, the ball and its number go next, and the claim comes after them.
  // The count of three is missing because the ball call dropped it.
  EXPECT_EQ(said, (std::vector<std::string>{"Audio/Announces/roundOverAnnounce",
                                            "Audio/Bingo/Balls/ball_1", "Audio/Bingo/Numbers/7",
                                            "Audio/Bingo/Phrases/bingo"}));
}

TEST_F(AudioManagerTest, ABallWaitsOnlyForTheLineBeingSaidAndEndsBeforeTheNextBall) {
  launch();
  (void)engine().audio().takeMixed();
  const double t0 = engine().realTime();
  audio().playBadBingo();  // the longest kind of line there is
  audio().playBall(5, 75);
  seconds(6);
  const auto lines = voiceLines(engine());
  // The bad bingo line, the ball and the number, plus the phrase if one was drawn. The second
  // entry is therefore the first part of the call in either case.
  ASSERT_GE(lines.size(), 3u);
  // Takes the latest end among the lines, so the check does not depend on which of them finishes
  // last.
  double end = 0;
  for (const auto& [path, at] : lines) end = std::max(end, at + length(path));
  const double lineEnds = t0 + length("Audio/Bingo/Phrases/badBingo");
  EXPECT_LE(lines[1].second, lineEnds + kFrame + 1e-6);
  EXPECT_LT(end - t0, 5.5);  // said in full before the caller's next ball
}

TEST_F(AudioManagerTest, LinesThatWaitedTooLongAreDroppedAndNoneOverlap) {
  launch();
  (void)engine().audio().takeMixed();
  const double t0 = engine().realTime();
  audio().playBadBingo();
  audio().playRoundOverAnnounce();
  // Six counts from 7 down to 2, which with the two lines before them makes eight requests in one
  // frame.
  for (int count = 7; count >= 2; --count) audio().playBingoLeft(count);
  seconds(15);
  const auto lines = voiceLines(engine());
  // Fewer than eight shows that some were dropped; at least two shows that a line may still wait
  // its turn.
  EXPECT_LT(lines.size(), 8u);
  EXPECT_GE(lines.size(), 2u);
  double busyUntil = t0;
  for (const auto& [path, at] : lines) {
    SCOPED_TRACE(path);
    EXPECT_GE(at, busyUntil - 1e-6);
    // All the lines were asked for at t0, so the start time less t0 is how long a line waited. The
    // extra frame covers the polling.
    EXPECT_LE(at - t0, AudioManager::kStaleAfter + kFrame);
    busyUntil = at + length(path);
  }
}

TEST_F(AudioManagerTest, FourIdenticalEffectsInOneFramePlayOnceALittleLouder) {
  launch();
  (void)engine().audio().takeMixed();
  for (int i = 0; i < 4; ++i) audio().playCoinTicket();
  // Six frames pass, so the next call no longer falls in the same frame and must not be merged
  // with the four.
  seconds(0.1);
  audio().playCoinTicket();  // later: a sound of its own
  const auto mixed = engine().audio().takeMixed();
  ASSERT_EQ(mixed.size(), 2u);
  const float one = platform::mix::levelGain(platform::SoundGroup::Effects);
  EXPECT_GT(mixed[0].gain, one);
  // The four together may gain at most a factor of 1.42, about 3 dB, where adding four equal
  // copies would give a factor of 4.
  EXPECT_LE(mixed[0].gain, one * 1.42f);
  EXPECT_FLOAT_EQ(mixed[1].gain, one);
}

TEST_F(AudioManagerTest, TheMusicDucksWhileTheCallerSpeaks) {
  launch();
  audio().turnMusicOn(true);
  audio().playThemeMusic(1);
  seconds(0.5);
  EXPECT_FLOAT_EQ(engine().audio().duckGain(), 1.0f);
  audio().playBall(3, 40);
  // Checked after 15 frames instead of at once, which leaves the gain time to move down to its
  // ducked level.
  seconds(0.25);
  EXPECT_NEAR(engine().audio().duckGain(), platform::mix::kDuckedMusic, 0.05f);
  // Covers the whole call and the way back up to full music volume.
  seconds(6);
  EXPECT_NEAR(engine().audio().duckGain(), 1.0f, 0.01f);
}

}  // namespace
}  // namespace bingo::sound

namespace bingo::sound {
namespace {

// What a run stored (the settings dialog's keys) is in force from the next start.
TEST_F(AudioManagerTest, StoredOptionsApplyAtTheNextStart) {
  // Volumes are stored as percentages: 40 becomes 0.4 and 150 is held at 1.0. The effects volume
  // is left out on purpose to show its default of 1.0.
  launch([](platform::PreferenceStore& prefs) {
    prefs.setInt(data::PrefKeys::kVoiceVolume, 40);
    prefs.setInt(data::PrefKeys::kMusicVolume, 150);  // out of range: clamped
    prefs.setInt(data::PrefKeys::kReducedMotion, 1);
    prefs.setInt(data::PrefKeys::kCaptions, 1);
  });
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Voice), 0.4f);
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Music), 1.0f);
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Effects), 1.0f);
  EXPECT_TRUE(engine().tweens().reducedMotion());
  EXPECT_FALSE(data::Options::current().colourBlindDaubs);

  // The voice group's slider scales what reaches the mixer.
  (void)engine().audio().takeMixed();
  audio().playRoundOverAnnounce();
  // No frame is stepped before this read, so with the queue idle the line has to reach the mixer
  // within the call itself.
  const auto mixed = engine().audio().takeMixed();
  ASSERT_EQ(mixed.size(), 1u);
  EXPECT_FLOAT_EQ(mixed[0].gain, 0.4f * platform::mix::levelGain(platform::SoundGroup::Voice));

  // Nothing stored: the defaults, and the usual look.
  launch();
  // Options::current() is static, so this also shows that a new start resets what the launch
  // before it had switched on.
  EXPECT_FALSE(engine().tweens().reducedMotion());
  EXPECT_FALSE(data::Options::current().captions);
  EXPECT_FLOAT_EQ(engine().audio().groupVolume(platform::SoundGroup::Voice), 1.0f);
}

TEST_F(AudioManagerTest, CaptionsShowTheCallersWordsWhileHeSpeaks) {
  launch([](platform::PreferenceStore& prefs) { prefs.setInt(data::PrefKeys::kCaptions, 1); });
  // The label belongs to this launch. After the relaunch at the end it is fetched again, because
  // the old one went with its engine.
  const platform::Label* caption = audio().captionLabel();
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->gameObject().activeInHierarchy());
  audio().playBingoLeft(1);
  seconds(0.1);
  EXPECT_TRUE(caption->gameObject().activeInHierarchy());
  EXPECT_EQ(caption->text(), "We have a winner!");
  seconds(3);
  EXPECT_FALSE(caption->gameObject().activeInHierarchy());
  for (int n = 16; n <= 30; ++n) {
    (void)engine().audio().takePlayed();
    audio().playBall(2, n);
    // Three frames in, the first part of the call is still being said, so the caption belongs to
    // the phrase or to the ball.
    seconds(0.05);
    // The nickname when one is drawn, the call itself otherwise.
    const std::string call = "I " + std::to_string(n);
    const std::string text = caption->text();
    bool nickname = false;
    for (const auto& [clip, at] : engine().audio().takePlayed()) {
      // The played record tells whether a phrase was drawn, so the check follows the draw and does
      // not depend on chance.
      nickname |= clip == "Audio/Bingo/Phrases/phrase_" + std::to_string(n);
    }
    if (nickname) {
      EXPECT_TRUE(!text.empty() && text != call) << text;
    } else {
      EXPECT_EQ(text, call);
    }
    // Lets the call end in full, so the next ball starts with no line before it and the caption is
    // its own.
    seconds(5.5);
  }
  EXPECT_FALSE(caption->gameObject().activeInHierarchy());

  launch();  // captions off
  audio().playBingoLeft(1);
  seconds(0.1);
  // The label exists with captions off as well; it just stays inactive while the line is spoken.
  EXPECT_FALSE(audio().captionLabel()->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace bingo::sound
