/*
 * Plays the game's music, sound effects and spoken lines, and shows captions for speech. Effects
 * go straight to the engine, while speech waits in two queues: voice_ holds the steps of the
 * current ball call and lines_ the other announcements. playBall() and say() fill them, and
 * sayNext(), called there and on each update(), starts the next clip when the source is free. Ball
 * steps come before lines. The handles audioSource_ and number_ tell whether something is still
 * being said, and the caption is hidden once nothing is.
 */
#include "sound/AudioManager.h"

#include <sstream>

#include "data/GameDataController.h"
#include "data/PlayerOptions.h"
#include "palette/Palette.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"

namespace bingo::sound {
namespace {
using Instance = platform::Singleton<AudioManager>;

// Without a player profile the switch counts as on, so sound works before or without one.
bool switchOn(bool data::GameDataController::*flag) {
  const auto* data = data::GameDataController::instance();
  return data == nullptr || data->*flag;
}
}  // namespace

AudioManager* AudioManager::instance() {
  return Instance::get();
}

void AudioManager::awake() {
  if (!Instance::claimFirst(*this, true)) return;  // a later copy destroys itself
  buildCaption();
}

void AudioManager::buildCaption() {
  if (const auto text = engine().resources().loadText("Audio/captions")) {
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
      // Blank lines, # lines and lines without a tab are skipped. The first tab splits the clip
      // path from its words, so later tabs stay in the words, and a repeated path keeps its last
      // text.
      const auto tab = line.find('\t');
      if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
      captions_[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  // In front of everything, touching nothing: a caption never takes a tap.
  captionBar_ = platform::kit::sprite(engine(), &gameObject(), "captionBar", "gameplay/noticeBar",
                                      {0, -3.55f, -9.0f});
  captionBar_->gameObject().setLocalScale({3.2f, 1.1f, 1});
  caption_ = platform::kit::label(engine(), &gameObject(), "captionLabel", "", {0, -3.55f, -9.01f},
                                  0.4f, palette::kCardCream);
  caption_->setMaxWidth(6.3f);
  captionBar_->gameObject().setActive(false);
  caption_->gameObject().setActive(false);
}

void AudioManager::caption(const std::string& text) {
  if (caption_ == nullptr || captionBar_ == nullptr) return;
  // Empty text, or captions switched off in the options, hides both objects, so update() clears
  // the caption by passing nothing.
  const bool show = !text.empty() && data::Options::current().captions;
  if (show) caption_->setText(text);
  caption_->gameObject().setActive(show);
  captionBar_->gameObject().setActive(show);
}

void AudioManager::onEnable() {
  data::GameDataController::onMusicSwitched.add(this, [this] { applyMusicSwitch(); });
}

void AudioManager::onDisable() {
  data::GameDataController::onMusicSwitched.remove(this);
}

void AudioManager::onDestroy() {
  Instance::release(*this);
}

void AudioManager::applyMusicSwitch() {
  turnMusicOn(switchOn(&data::GameDataController::musicOn));
}

void AudioManager::playMainMenuTheme() {
  themeClip = "Audio/Music/MainTheme";
  // The theme starts even when music is off, at volume 0, so turnMusicOn(true) only has to raise
  // the volume.
  engine().audio().playMusic(themeClip, musicVolume / 100.0f);
}

void AudioManager::playThemeMusic(int themeId) {
  themeClip = "Audio/Music/theme_" + std::to_string(themeId);
  engine().audio().playMusic(themeClip, musicVolume / 100.0f);
}

void AudioManager::turnMusicOn(bool on) {
  musicVolume = on ? 100.0f : 0.0f;
  // The player treats anything above 1 as full volume.
  engine().audio().setMusicVolume(musicVolume > 1 ? 1.0f : musicVolume);
}

void AudioManager::effect(const std::string& path) {
  if (switchOn(&data::GameDataController::soundsOn)) engine().audio().playOneShot(path);
}

void AudioManager::playEndHints() {
  effect("Audio/SFX/lose");
}
void AudioManager::playSwipe() {
  effect("Audio/SFX/swipe");
}
void AudioManager::playBubble() {
  effect("Audio/SFX/bubble");
}
void AudioManager::playBonusTicket() {
  effect("Audio/SFX/bonus_ticket");
}
void AudioManager::playCoinTicket() {
  effect("Audio/SFX/coin");
}
void AudioManager::playTicketTicket() {
  effect("Audio/SFX/ticket");
}
void AudioManager::playCrateTicket() {
  effect("Audio/SFX/crateTicket");
}
void AudioManager::playStar() {
  effect("Audio/SFX/stars_resultscreen");
}
void AudioManager::playCrate() {
  effect("Audio/SFX/crate");
}
void AudioManager::playEnergyFull() {
  effect("Audio/SFX/energy_full");
}
void AudioManager::playBingoLeft(int count) {
  // The clips count down from 7 only; other counts would ask for files that do not exist.
  if (count < 1 || count > 7) return;
  // Spoken through say() and not effect(), so it waits its turn behind a ball call. A count of 3
  // asks for "Audio/SFX/12 bingo/3 user".
  if (switchOn(&data::GameDataController::soundsOn)) {
    say("Audio/SFX/12 bingo/" + std::to_string(count) + " user");
  }
}
void AudioManager::playBonusDialog() {
  effect("Audio/SFX/bonusDialog");
}
void AudioManager::playNewLeveDialog() {
  effect("Audio/SFX/newLeveDialog");
}
void AudioManager::playSpinSound() {
  effect("Audio/SFX/spinSound");
}
void AudioManager::playReelStop() {
  effect("Audio/SFX/reelStop");
}
void AudioManager::playSpinWin() {
  effect("Audio/SFX/spinWin");
}
void AudioManager::playWheel() {
  effect("Audio/SFX/wheelOfFortune");
}
void AudioManager::playZibboHappy() {
  effect("Audio/SFX/zibboHappy");
}
void AudioManager::playZibboSad() {
  effect("Audio/SFX/cry voice");
}

void AudioManager::playReadyAnnounce() {
  say("Audio/Announces/readyAnnounce");
}
void AudioManager::playGoAnnounce() {
  say("Audio/Announces/goAnnounce");
}
void AudioManager::playRoundOverAnnounce() {
  say("Audio/Announces/roundOverAnnounce");
}
void AudioManager::playBingo() {
  say("Audio/Bingo/Phrases/bingo", true);
}
void AudioManager::playBadBingo() {
  say("Audio/Bingo/Phrases/badBingo", true);
}
void AudioManager::playStumpFx() {
  engine().audio().playOneShot("Audio/Bingo/FX/stumpFX");
}
void AudioManager::playSelectedTile() {
  engine().audio().playOneShot("Audio/Bingo/FX/selectedTile");
}
void AudioManager::playBallNumber(int number) {
  // The number has its own handle, so it can start without stopping the clip on audioSource_.
  number_ = engine().audio().playClip("Audio/Bingo/Numbers/" + std::to_string(number), 1.0f,
                                      platform::SoundGroup::Voice);
}

void AudioManager::playOnAudioSource(const std::string& path) {
  // One phrase at a time: a new one replaces whatever the source was saying.
  if (audioSource_ != 0) engine().audio().stopClip(audioSource_);
  audioSource_ = engine().audio().playClip(path, 1.0f, platform::SoundGroup::Voice);
}

void AudioManager::playBall(int ballId, int ballNumber) {
  if (!switchOn(&data::GameDataController::voiceOn)) return;
  platform::Log::line("ball id == " + std::to_string(ballId) +
                      " Ball number == " + std::to_string(ballNumber));
  // Drops the unplayed steps of the previous ball, so calls never pile up.
  voice_.clear();
  // The caller's waiting lines are older than this ball and would push it back.
  std::erase_if(lines_, [](const Line& line) { return !line.players; });
  if (engine().random().presentation().range(1, 100) >= 95) {
    voice_.push_back({"Audio/Bingo/Phrases/phrase_" + std::to_string(ballNumber), 0});
  }
  voice_.push_back({"Audio/Bingo/Balls/ball_" + std::to_string(ballId), 0});
  static constexpr const char* kLetters = "BINGO";
  // Ball id 2 with number 17 gives "I 17". An id outside 1 to 5 has no letter, and only the number
  // is shown.
  ballCaption_ = ballId >= 1 && ballId <= 5
                     ? std::string(1, kLetters[ballId - 1]) + " " + std::to_string(ballNumber)
                     : std::to_string(ballNumber);
  // An empty clip marks the number step, which sayNext() hands to playBallNumber().
  voice_.push_back({"", ballNumber});
  // A previous ball still being called gives way at once; a line being said ends first.
  if (callingBall_) engine().audio().stopClip(audioSource_);
  callingBall_ = true;
  sayNext();
}

bool AudioManager::speaking() const {
  return engine().audio().isPlaying(audioSource_) || engine().audio().isPlaying(number_);
}

void AudioManager::say(const std::string& path, bool players) {
  // Three rivals winning in one tick are one "We have a winner!".
  if (path == saying_ && engine().audio().isPlaying(audioSource_)) return;
  // A line already waiting is not queued twice; it keeps its earlier place and time.
  for (const Line& waiting : lines_) {
    if (waiting.clip == path) return;
  }
  const Line line{path, engine().gameTime(), players};
  if (players) {
    // Behind the player's earlier lines, in front of the caller's.
    auto at = lines_.begin();
    while (at != lines_.end() && at->players) ++at;
    // With one player's line and one caller's line waiting, a second player's line goes in at
    // index 1, between them.
    lines_.insert(at, line);
  } else {
    lines_.push_back(line);
  }
  sayNext();
}

void AudioManager::sayNext() {
  if (!voice_.empty()) {
    // Each step waits for the phrase before it, and update() tries again. The spoken number of an
    // earlier ball is not waited for.
    if (engine().audio().isPlaying(audioSource_)) return;
    const VoiceStep step = voice_.front();
    voice_.pop_front();
    if (step.clip.empty()) {
      playBallNumber(step.number);
      // The call counts as finished once its number starts, so the next ball no longer cuts off
      // audioSource_.
      callingBall_ = false;
    } else {
      playOnAudioSource(step.clip);
      // The nickname first, then the call itself.
      const auto words = captions_.find(step.clip);
      caption(words != captions_.end() ? words->second : ballCaption_);
    }
    saying_.clear();
    return;
  }
  // Lines wait for the number as well as the phrase source, so they do not talk over a ball call.
  if (speaking()) return;
  while (!lines_.empty()) {
    const Line line = lines_.front();
    lines_.pop_front();
    // A caller's line that waited longer than kStaleAfter is dropped and the next one is tried;
    // players' lines are kept however long they wait.
    if (!line.players && engine().gameTime() - line.askedAt > kStaleAfter) continue;
    playOnAudioSource(line.clip);
    saying_ = line.clip;
    const auto words = captions_.find(line.clip);
    // A line without words hides any caption left from the clip before.
    caption(words != captions_.end() ? words->second : std::string());
    return;
  }
}

void AudioManager::update(float /*dt*/) {
  sayNext();
  // The caption stays while a step of the ball call is still waiting.
  if (caption_ != nullptr && caption_->gameObject().activeSelf() && !speaking() && voice_.empty())
    caption({});
}

}  // namespace bingo::sound
