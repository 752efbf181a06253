#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/Behaviour.h"

namespace bingo::platform {
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::sound {

// The game's one sound service: music, effects, phrases and the caller's voice, each a
// clip by resource path. Effects honour the sounds switch, the ball voice the voice
// switch; announcements, bingo phrases, the stamp and the wrong-daub sound always play.
//
// Everything the caller says goes through one queue, so two lines never overlap: a line
// waits for the one before it, the same line asked for twice while it waits is said once,
// a line that waited too long is dropped, and a ball call drops the waiting lines (it
// waits at most for the line being said, never until the next ball).
class AudioManager : public platform::Behaviour {
 public:
  [[nodiscard]] static AudioManager* instance();

  // The music clip last loaded; volume 100 when music is on, 0 when off.
  std::string themeClip;
  float musicVolume = 0;

  void playMainMenuTheme();
  void playThemeMusic(int themeId);
  void turnMusicOn(bool on);

  void playEndHints();
  void playSwipe();
  void playBubble();
  void playBonusTicket();
  void playCoinTicket();
  void playTicketTicket();
  void playCrateTicket();
  void playStar();
  void playCrate();
  void playEnergyFull();
  void playBingoLeft(int count);
  void playBonusDialog();
  void playNewLeveDialog();
  void playSpinSound();
  void playReelStop();
  void playSpinWin();
  void playWheel();
  void playZibboHappy();
  void playZibboSad();

  void playReadyAnnounce();
  void playGoAnnounce();
  void playRoundOverAnnounce();
  void playBingo();
  void playBadBingo();
  void playStumpFx();
  void playSelectedTile();
  void playBallNumber(int number);

  // Letter then number, sometimes after the number's nickname; each part waits for the
  // one before it to finish.
  void playBall(int ballId, int ballNumber);

  // With the captions option on, the words being said, at the bottom of the screen.
  [[nodiscard]] const platform::Label* captionLabel() const { return caption_; }

  // A line waiting longer than this is no longer news.
  static constexpr double kStaleAfter = 4.0;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  void effect(const std::string& path);
  void playOnAudioSource(const std::string& path);
  void applyMusicSwitch();
  // A line for the queue. The player's own claim is an answer to a touch: it goes to the
  // front, survives ball calls and never goes stale.
  void say(const std::string& path, bool players = false);
  [[nodiscard]] bool speaking() const;
  void sayNext();

  // The voice's steps still to come: clips for the audio source, then the number.
  struct VoiceStep {
    std::string clip;  // empty: the number one-shot
    int number = 0;
  };
  std::deque<VoiceStep> voice_;
  std::uint64_t audioSource_ = 0;
  std::uint64_t number_ = 0;
  // A ball's voice has parts still to say (the number not yet started).
  bool callingBall_ = false;
  struct Line {
    std::string clip;
    double askedAt = 0;
    bool players = false;
  };
  std::deque<Line> lines_;
  std::string saying_;  // the line on the audio source, empty during a ball
  void caption(const std::string& text);
  void buildCaption();
  std::unordered_map<std::string, std::string> captions_;
  std::string ballCaption_;
  platform::Label* caption_ = nullptr;
  platform::Sprite* captionBar_ = nullptr;
};

}  // namespace bingo::sound
