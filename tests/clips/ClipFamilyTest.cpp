// The game's clips on the real clip files: what each one plays when it starts, the
// mascot's sad voice, the glows by reward kind and the clips that remove themselves.
#include <gtest/gtest.h>

#include <functional>

#include "ClipFixture.h"
#include "clips/BubblesAnim.h"
#include "clips/ClipTemplates.h"
#include "clips/Combinations.h"
#include "clips/EnergyReady.h"
#include "clips/Glow.h"
#include "clips/HappyZibbo.h"
#include "clips/LoadingAnim.h"
#include "clips/SadHappyAnim.h"
#include "clips/SadZibbo.h"
#include "clips/SpinAnim.h"
#include "clips/StumpFX.h"
#include "clips/TimerGlow.h"
#include "clips/TournamentAnim.h"
#include "clips/WheelAnim.h"
#include "clips/donQuijoteAnim.h"
#include "clips/testAnim.h"
#include "sound/AudioManager.h"

namespace bingo::clips {
namespace {
using platform::GameObject;

// Starts the engine on the real assets in the constructor, so a test body can create objects
// straight away. The helpers find the mascot's sad voice among the sounds the engine has played.
class ClipFamilyTest : public ClipFixture {
 protected:
  ClipFamilyTest() { start(); }

  // Puts the component on a new object of its own. No frame has run when it returns, so a test can
  // still change fields such as fileName before the clip attaches its movie.
  template <class T>
  T* make(const std::string& name = "clip") {
    return engine().createObject(name)->addComponent<T>();
  }
  // The sound service, and which clip it plays for the mascot's sad voice.
  void addAudioManager() {
    auto* audio = engine().createObject("AudioManager")->addComponent<sound::AudioManager>();
    // Plays the voice once to learn its clip path, so the path is not written down here a second
    // time. Taking the played list also removes this trial, so sadVoices() does not count it.
    audio->playZibboSad();
    const auto played = engine().audio().takePlayed();
    ASSERT_EQ(played.size(), 1u);
    sadClip_ = played[0].first;
  }
  // When the sad voice was heard, in game seconds.
  std::vector<double> sadVoices() {
    // takePlayed() hands over the sounds since the last call, so each call here reports a new
    // stretch of time. Other clips in that stretch are dropped.
    std::vector<double> at;
    for (const auto& [clip, time] : engine().audio().takePlayed()) {
      if (clip == sadClip_) at.push_back(time);
    }
    return at;
  }
  std::string sadClip_;
};

// One row of the table: how to add the component, what it must have attached after its first
// frame, and optionally one action with the label it must lead to.
struct Member {
  const char* name;
  std::function<ClipAnim*(GameObject&)> add;
  const char* fileName;
  const char* linkage;
  const char* startLabel;  // "" when the clip is only attached
  std::function<void(ClipAnim&)> action;
  const char* actionLabel;
};

// Hides the component's type behind one signature, so that different components can stand in the
// same array.
template <class T>
std::function<ClipAnim*(GameObject&)> adder() {
  return [](GameObject& o) { return o.addComponent<T>(); };
}
// Wraps a member function so that it can be called through a ClipAnim. The cast is unchecked, so
// the row's add must create a T or something derived from it. For the mascots T is deduced as
// MascotClip, the class named in the pointer.
template <class T>
std::function<void(ClipAnim&)> call(void (T::*op)()) {
  return [op](ClipAnim& c) { (static_cast<T&>(c).*op)(); };
}

TEST_F(ClipFamilyTest, EachMemberStartsWithItsFileLinkageAndLabel) {
  const Member members[] = {
      {"BubblesAnim", adder<BubblesAnim>(), "bubbles", "bubbles", "bubblesStart",
       call(&BubblesAnim::playBubblesEnd), "bubblesEnd"},
      {"Combinations", adder<Combinations>(), "combinations", "combinations", "startCombinations",
       nullptr, ""},
      {"donQuijoteAnim", adder<donQuijoteAnim>(), "donQuijote", "donQuijote", "playDonQuijote",
       call(&MascotClip::playSadAction), "sad"},
      {"EnergyReady", adder<EnergyReady>(), "energyReady", "energy", "",
       call(&EnergyReady::playAction), "energy"},
      {"HappyZibbo", adder<HappyZibbo>(), "happy", "happy", "happy",
       call(&MascotClip::playSadAction), "sad"},
      {"LoadingAnim", adder<LoadingAnim>(), "loading", "loading", "",
       call(&LoadingAnim::playAction), "stump"},
      {"SadHappyAnim", adder<SadHappyAnim>(), "sadHappy3", "sadHappy", "happy",
       call(&MascotClip::playSadAction), "sad"},
      {"SadZibbo", adder<SadZibbo>(), "sad", "sad", "sad", call(&MascotClip::playHappyAction),
       "happy"},
      {"SpinAnim", adder<SpinAnim>(), "spin-1", "spin", "start", call(&MascotClip::playHappyAction),
       "happy"},
      {"StumpFX", adder<StumpFX>(), "stumpFx", "stump", "stump", nullptr, ""},
      {"testAnim", adder<testAnim>(), "TETS3", "star", "", call(&testAnim::playAction), "start"},
      {"TimerGlow", adder<TimerGlow>(), "timerGlow", "timerGlow", "startTimerGlow", nullptr, ""},
      {"TournamentAnim", adder<TournamentAnim>(), "tournament", "tournament", "startTournament",
       nullptr, ""},
      {"WheelAnim", adder<WheelAnim>(), "koleso", "koleso", "startKoleso", nullptr, ""},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.name);
    GameObject* object = engine().createObject(m.name);
    ClipAnim* clip = m.add(*object);
    // Checked before any frame has run, so the file name has to come from construction; the movie
    // must not be there yet.
    EXPECT_EQ(clip->fileName, m.fileName) << "set by the constructor";
    EXPECT_TRUE(clip->attached_movies.empty());
    frames(1);
    EXPECT_EQ(clip->linkage_name, m.linkage);
    ASSERT_EQ(clip->attached_movies.size(), 1u);
    platform::ClipMovie* movie = clip->attached_movies[0];
    // The first movie of a clip is named after its linkage with 0 added, for example "bubbles0",
    // and hangs directly under the clip's object.
    EXPECT_EQ(movie->name(), std::string(m.linkage) + "0");
    EXPECT_EQ(movie->object()->parent(), object);
    EXPECT_EQ(movie->currentLabel(), m.startLabel);
    // An empty start label means the movie is attached but stands still until its action is
    // called, as with EnergyReady.
    EXPECT_EQ(movie->playing(), *m.startLabel != '\0');
    // Rows with nullptr hold an empty std::function, which tests as false, so clips without a
    // second label stop here.
    if (m.action) {
      m.action(*clip);
      EXPECT_EQ(movie->currentLabel(), m.actionLabel);
      EXPECT_TRUE(movie->playing());
    }
    engine().destroy(object);
    frames(1);
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(ClipFamilyTest, ASecondAttachIsNamedWithSuffixOneAndLaterLabelsPlayOnBoth) {
  auto* bubbles = make<BubblesAnim>();
  frames(1);
  // The first frame has already attached one movie, so this call makes the second, which must lie
  // at a greater depth than the first.
  bubbles->attachMovie();
  ASSERT_EQ(bubbles->attached_movies.size(), 2u);
  EXPECT_EQ(bubbles->attached_movies[1]->name(), "bubbles1");
  EXPECT_NE(bubbles->gameObject().findChild("bubbles1"), nullptr);
  EXPECT_GT(bubbles->attached_movies[1]->depth(), bubbles->attached_movies[0]->depth());

  bubbles->playBubblesEnd();
  // Two looks at the same label: after 0.2 s both movies are still playing it, and after 1.2 s in
  // all both have stopped.
  seconds(0.2);
  for (const auto* movie : bubbles->attached_movies) {
    EXPECT_EQ(movie->currentLabel(), "bubblesEnd") << movie->name();
    EXPECT_TRUE(movie->playing());
  }
  seconds(1.0);
  for (const auto* movie : bubbles->attached_movies) {
    EXPECT_FALSE(movie->playing()) << "bubblesEnd stops at its end";
  }
}

TEST_F(ClipFamilyTest, AMissingFileAttachesNothingAndPlaysNothing) {
  auto* bubbles = make<BubblesAnim>();
  // Has to happen before the first frame, which is when the clip loads its file.
  bubbles->fileName = "noSuchClip";
  frames(1);
  bubbles->attachMovie();
  bubbles->playBubblesEnd();
  frames(2);
  EXPECT_TRUE(bubbles->attached_movies.empty());
  EXPECT_EQ(bubbles->gameObject().childCount(), 0u);
  // The later attachMovie and playBubblesEnd calls must stay silent, so one line in all is
  // expected.
  EXPECT_EQ(logged().size(), 1u) << "only the failed load";
}

TEST_F(ClipFamilyTest, SadZibboSighsAfterOnePointThreeSecondsThenEveryFivePointThree) {
  addAudioManager();
  auto* sad = make<SadZibbo>();
  // No frame has run before this, so the times are also the mascot's age. The sighs fall at 1.3,
  // at 1.3 + 5.3 = 6.6 and at 6.6 + 5.3 = 11.9 s; the next would be at 17.2, past the 12.5 s run
  // here. A sound can start only on a frame, hence the tolerance of one frame.
  seconds(12.5);
  const auto at = sadVoices();
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 1.3, kFrame);
  EXPECT_NEAR(at[1], 6.6, kFrame);
  EXPECT_NEAR(at[2], 11.9, kFrame);

  sad->playHappyAction();
  // Runs on to 24.5 s, past 17.2 and 22.5 s, where two more sighs would have been heard.
  seconds(12.0);
  EXPECT_TRUE(sadVoices().empty()) << "happy stops the sighs";
  EXPECT_EQ(sad->attached_movies[0]->currentLabel(), "happy");
}

TEST_F(ClipFamilyTest, HappyRightAfterSadCancelsTheVoiceBeforeItsFirstSigh) {
  addAudioManager();
  auto* mascot = make<SadHappyAnim>();
  frames(1);
  mascot->playSadAction();
  // Half a second, well short of the 1.3 s before the first sigh. The frame run earlier lets the
  // clip attach its movie before it is told to be sad.
  frames(30);
  mascot->playHappyAction();
  seconds(12.0);
  EXPECT_TRUE(sadVoices().empty());
  EXPECT_EQ(mascot->attached_movies[0]->currentLabel(), "happy");
}

TEST_F(ClipFamilyTest, TheSadVoiceNeedsNoSoundServiceToBeSafe) {
  auto* sad = make<SadZibbo>();
  // Long enough to pass the sighs due at 1.3 and 6.6 s, with no AudioManager object in the engine.
  // The clip must go on playing and nothing may be heard.
  seconds(7.0);
  EXPECT_EQ(sad->attached_movies[0]->currentLabel(), "sad");
  EXPECT_TRUE(engine().audio().takePlayed().empty());
}

TEST_F(ClipFamilyTest, GlowPlaysTheRewardKindsFlashOrTheTemplatesOwnAndGoesAfterPointThree) {
  // The glow is made from its template here, so the templates must be registered before
  // instantiate looks up the path.
  registerClipTemplates(engine());
  struct Case {
    int type;
    const char* file;
    const char* label;
  };
  // Kinds 1 to 5 each have their flash. 0 and 6 lie just outside that range and must show the star
  // glow, as 5 does.
  const Case cases[] = {
      {1, "coinGlow", "startCoinGlow"},     {2, "ticketGlow", "startTicketGlow"},
      {3, "energyGlow", "startEnergyGlow"}, {4, "keyGlow", "startKeyGlow"},
      {5, "starGlow", "startStarGlow"},     {0, "starGlow", "startStarGlow"},
      {6, "starGlow", "startStarGlow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameObject* object = engine().instantiate("Prefabs/Animations/glow");
    auto* glow = object->getComponent<Glow>();
    frames(1);
    EXPECT_TRUE(glow->attached_movies.empty()) << "nothing before createGlow";
    glow->createGlow(c.type);
    EXPECT_EQ(glow->fileName, c.file);
    EXPECT_EQ(glow->linkage_name, c.file);
    EXPECT_EQ(glow->labelName, c.label);
    ASSERT_EQ(glow->attached_movies.size(), 1u);
    EXPECT_EQ(glow->attached_movies[0]->name(), std::string(c.file) + "0");
    EXPECT_EQ(glow->attached_movies[0]->currentLabel(), c.label);

    // The object is about to remove itself, so it is looked up by id; the pointer must not be used
    // after that.
    const GameObject::Id id = object->id();
    // 17 frames after createGlow are 0.283 s and 19 are 0.317 s, on either side of 0.3 s. The
    // frame that falls exactly on 0.3 is not tested, so rounding cannot decide the result.
    frames(17);
    EXPECT_NE(engine().objectById(id), nullptr) << "still there at 0.28 s";
    frames(2);
    EXPECT_EQ(engine().objectById(id), nullptr) << "gone at 0.3 s";
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(ClipFamilyTest, TheStumpSplashRemovesItselfAtPointFourSeconds) {
  registerClipTemplates(engine());
  GameObject* fx = engine().instantiate("Prefabs/Animations/stumpFx");
  const GameObject::Id id = fx->id();
  frames(1);
  auto* stump = fx->getComponent<StumpFX>();
  ASSERT_EQ(stump->attached_movies.size(), 1u);
  EXPECT_EQ(stump->attached_movies[0]->currentLabel(), "stump");
  // With the frame above, 23 frames or 0.383 s have passed since the splash was made. Two more
  // give 0.417 s, past its 0.4 s of life.
  frames(22);
  EXPECT_NE(engine().objectById(id), nullptr) << "still there at 0.37 s";
  frames(2);
  EXPECT_EQ(engine().objectById(id), nullptr) << "gone at 0.4 s";
}

}  // namespace
}  // namespace bingo::clips
