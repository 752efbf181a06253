#include "sound/AudioManager.h"

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::sound {
namespace {
AudioManager* gInstance = nullptr;

bool switchOn(bool data::GameDataController::*flag) {
  const auto* data = data::GameDataController::instance();
  return data == nullptr || data->*flag;
}
}  // namespace

AudioManager* AudioManager::instance() {
  return gInstance;
}

void AudioManager::awake() {
  if (gInstance != nullptr && gInstance != this) {
    engine().destroy(&gameObject());
    return;
  }
  gInstance = this;
  if (gameObject().parent() == nullptr) engine().dontDestroyOnLoad(&gameObject());
}

void AudioManager::onEnable() {
  data::GameDataController::onMusicSwitched.add(this, [this] { applyMusicSwitch(); });
}

void AudioManager::onDisable() {
  data::GameDataController::onMusicSwitched.remove(this);
}

void AudioManager::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void AudioManager::applyMusicSwitch() {
  turnMusicOn(switchOn(&data::GameDataController::musicOn));
}

void AudioManager::playMainMenuTheme() {
  themeClip = "Audio/Music/MainTheme";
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
  effect("Audio/SFX/12 bingo/" + std::to_string(count) + " user");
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
  engine().audio().playOneShot("Audio/Announces/readyAnnounce");
}
void AudioManager::playGoAnnounce() {
  engine().audio().playOneShot("Audio/Announces/goAnnounce");
}
void AudioManager::playRoundOverAnnounce() {
  engine().audio().playOneShot("Audio/Announces/roundOverAnnounce");
}
void AudioManager::playBingo() {
  engine().audio().playOneShot("Audio/Bingo/Phrases/bingo");
}
void AudioManager::playBadBingo() {
  engine().audio().playOneShot("Audio/Bingo/Phrases/badBingo");
}
void AudioManager::playStumpFx() {
  engine().audio().playOneShot("Audio/Bingo/FX/stumpFX");
}
void AudioManager::playSelectedTile() {
  engine().audio().playOneShot("Audio/Bingo/FX/selectedTile");
}
void AudioManager::playBallNumber(int number) {
  engine().audio().playOneShot("Audio/Bingo/Numbers/" + std::to_string(number));
}

void AudioManager::playOnAudioSource(const std::string& path) {
  // One phrase at a time: a new one replaces whatever the source was saying.
  if (audioSource_ != 0) engine().audio().stopClip(audioSource_);
  audioSource_ = engine().audio().playClip(path);
}

void AudioManager::playBall(int ballId, int ballNumber) {
  if (!switchOn(&data::GameDataController::voiceOn)) return;
  platform::Log::line("ball id == " + std::to_string(ballId) +
                      " Ball number == " + std::to_string(ballNumber));
  voice_.clear();
  if (engine().random().range(1, 100) >= 95) {
    voice_.push_back({"Audio/Bingo/Phrases/phrase_" + std::to_string(ballNumber), 0});
  }
  voice_.push_back({"Audio/Bingo/Balls/ball_" + std::to_string(ballId), 0});
  voice_.push_back({"", ballNumber});
  // The first part starts now; the rest wait for it in update.
  playOnAudioSource(voice_.front().clip);
  voice_.pop_front();
}

void AudioManager::update(float /*dt*/) {
  if (voice_.empty() || engine().audio().isPlaying(audioSource_)) return;
  const VoiceStep step = voice_.front();
  voice_.pop_front();
  if (step.clip.empty()) {
    playBallNumber(step.number);
  } else {
    playOnAudioSource(step.clip);
  }
}

}  // namespace bingo::sound
