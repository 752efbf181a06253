#pragma once

#include <functional>
#include <string>

#include "platform/CommandLine.h"
#include "platform/GameObject.h"

namespace bingo::platform {

class Engine;

// The local stand-in for a rewarded video: a full-screen "video" that plays for a few
// seconds of real time while the game stands still (time scale 0), and completes, or
// is closed early by its close button. `--videos` decides whether one is ready and
// whether showing fails; scripts finish it with `video complete|close|fail`. The
// publisher's services SDK stand-in (services/PublisherSdk) plays its videos here.
class RewardedVideo {
 public:
  static constexpr double kLengthSeconds = 5.0;

  RewardedVideo(Engine& engine, VideoMode mode);
  ~RewardedVideo();
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  [[nodiscard]] static RewardedVideo* current();

  [[nodiscard]] bool isAvailable(const std::string& entrance) const;
  // false when nothing could be shown (none ready, one already showing, or a failure).
  bool show(const std::string& entrance, std::function<void()> completed,
            std::function<void()> closed, std::function<void()> failed = {});
  [[nodiscard]] bool showing() const { return overlay_ != 0; }
  [[nodiscard]] const std::string& entrance() const { return entrance_; }

  void complete();
  void close();
  void fail();

  // Around every show: the services bridge silences the music here.
  std::function<void()> onStarted;
  std::function<void()> onFinished;
  // A tap on the video itself (not on its close button), as on an ad's own link.
  std::function<void()> onClicked;

  // Called by the overlay's behaviour with the real time it has shown.
  void tick(double shownSeconds);

 private:
  void finish(std::function<void()> outcome);  // a copy: the members are cleared first

  Engine& engine_;
  VideoMode mode_;
  GameObject::Id overlay_ = 0;
  std::string entrance_;
  float savedTimeScale_ = 1;
  std::function<void()> completed_;
  std::function<void()> closed_;
  std::function<void()> failed_;
};

}  // namespace bingo::platform
