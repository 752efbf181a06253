/*
 * Shows a pretend ad over a frozen game and hands back one of three outcomes. show() keeps the
 * caller's callbacks, stops game time and builds the overlay, whose update feeds the real time
 * shown to tick(). Time running out, the close button and the back key all end in finish(), which
 * takes everything down before it reports. A nonzero overlay_ marks a video as showing, and the
 * ending methods check it first.
 */
#include "platform/RewardedVideo.h"

#include <cmath>
#include <string>

#include "platform/BackKeyTaker.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::platform {
namespace {
RewardedVideo* gCurrent = nullptr;

// Counts the video down on real time: game time stands still while it shows.
class VideoOverlay : public Behaviour {
 public:
  RewardedVideo* video = nullptr;
  Label* countdown = nullptr;
  double startedAt = 0;

 protected:
  void update(float /*dt*/) override {
    const double shown = engine().realTime() - startedAt;
    if (countdown != nullptr) {
      // Rounding up keeps a number on screen until its second is over: after 4.1 seconds 0.9 is
      // left and reads 1. The clamp below covers a frame that lands past the end.
      const int left = static_cast<int>(std::ceil(RewardedVideo::kLengthSeconds - shown));
      countdown->setText(std::to_string(left > 0 ? left : 0));
    }
    // Last in the update, because tick() may finish the video and have this overlay destroyed.
    if (video != nullptr) video->tick(shown);
  }
};

// The video picture: a tap on it is a click on the ad. It does not shrink like a button.
class VideoScreen : public HitArea {
 public:
  using HitArea::HitArea;
  RewardedVideo* video = nullptr;
  void pointerDown() override { held_ = true; }
  void pointerUp(bool stillInside) override {
    // The hold is cleared before the callback runs, and a release counts only if the press began
    // here and ended inside.
    const bool wasHeld = held_;
    held_ = false;
    if (wasHeld && stillInside && video != nullptr && video->onClicked) video->onClicked();
  }

 private:
  bool held_ = false;
};
}  // namespace

RewardedVideo* RewardedVideo::current() {
  return gCurrent;
}

RewardedVideo::RewardedVideo(Engine& engine, VideoMode mode) : engine_(engine), mode_(mode) {
  gCurrent = this;
}

RewardedVideo::~RewardedVideo() {
  // Only the latest instance is current, so an older one going away must not clear its successor.
  if (gCurrent == this) gCurrent = nullptr;
}

bool RewardedVideo::isAvailable(const std::string& /*entrance*/) const {
  return mode_ != VideoMode::None;
}

bool RewardedVideo::show(const std::string& entrance, std::function<void()> completed,
                         std::function<void()> closed, std::function<void()> failed) {
  // A second show would overwrite the waiting callbacks and save the frozen time scale 0 as the
  // one to restore.
  if (showing() || mode_ == VideoMode::None) return false;
  entrance_ = entrance;
  completed_ = std::move(completed);
  closed_ = std::move(closed);
  failed_ = std::move(failed);
  if (mode_ == VideoMode::Fail) {
    Log::line("Rewarded video failed to play: " + entrance);
    // The callback is copied out and the members cleared before the call, so nothing it sets
    // through a new show() is wiped afterwards. On this path neither onStarted nor onFinished
    // runs, and time is never stopped.
    auto onFail = failed_;
    completed_ = closed_ = failed_ = {};
    if (onFail) onFail();
    return false;
  }
  Log::line("Rewarded video started: " + entrance);
  savedTimeScale_ = engine_.timeScale();
  engine_.setTimeScale(0);
  if (onStarted) onStarted();

  GameObject* root = engine_.createObject("videoOverlay");
  engine_.dontDestroyOnLoad(root);
  root->setLocalPosition({0, 0, -40});
  const Camera& cam = engine_.camera();
  auto* back = kit::sprite(engine_, root, "screen", "ui/white_square", {0, 0, 0});
  back->setSize(cam.visibleWidth() + 1, cam.visibleHeight() + 1);
  back->setColor(Color::hex(0x120c2e));
  // The whole screen takes touches: nothing of the game underneath can be tapped.
  back->gameObject()
      .addComponent<VideoScreen>(cam.visibleWidth() + 1, cam.visibleHeight() + 1)
      ->video = this;
  kit::label(engine_, root, "title", "Your reward is on its way!", {0, 0.9f, -0.1f}, 0.6f,
             Color::hex(0xffe14d));
  kit::label(engine_, root, "subtitle", "A short video plays, then you get your reward",
             {0, 0.1f, -0.1f}, 0.32f, Color::white(), FontFace::Text);
  // The back key closes the video, as on a phone: it never reaches the game beneath.
  root->addComponent<BackKeyTaker>([this] { close(); });
  auto* overlay = root->addComponent<VideoOverlay>();
  overlay->video = this;
  overlay->countdown =
      kit::label(engine_, root, "countdown", "5", {0, -1.1f, -0.1f}, 0.9f, Color::hex(0x35d0ff));
  overlay->startedAt = engine_.realTime();
  // Placed 0.8 units in from two edges: a view of 16 by 9 puts it at x 7.2, y 3.7. Its z differs
  // from that of the picture, which takes touches as well.
  GameObject* closeObj =
      kit::object(engine_, root, "videoCloseButton",
                  {cam.visibleWidth() / 2 - 0.8f, cam.visibleHeight() / 2 - 0.8f, -0.2f});
  kit::sprite(engine_, closeObj, "icon", "dialogs/closeButton", {0, 0, 0});
  auto* closeButton = closeObj->addComponent<Button>(0.9f, 0.9f);
  closeButton->onClick.add(this, [this] { close(); });
  // From here showing() is true. The id is kept rather than the pointer, so finish() can look the
  // object up and cope if it is already gone.
  overlay_ = root->id();
  return true;
}

void RewardedVideo::tick(double shownSeconds) {
  if (shownSeconds >= kLengthSeconds) complete();
}

// The outcome comes last: by then showing() is false, the time scale is back and the old callbacks
// are cleared, so it can start another video at once. onFinished runs before it, whichever way the
// video ended.
void RewardedVideo::finish(std::function<void()> outcome) {
  if (GameObject* root = engine_.objectById(overlay_)) engine_.destroy(root);
  overlay_ = 0;
  engine_.setTimeScale(savedTimeScale_);
  completed_ = closed_ = failed_ = {};
  if (onFinished) onFinished();
  if (outcome) outcome();
}

void RewardedVideo::complete() {
  // Whichever ending comes first wins; finish() zeroes overlay_, so a later tick or close returns
  // here without a second report.
  if (!showing()) return;
  Log::line("Rewarded video completed: " + entrance_);
  finish(completed_);
}

void RewardedVideo::close() {
  if (!showing()) return;
  Log::line("Rewarded video closed early: " + entrance_);
  finish(closed_);
}

void RewardedVideo::fail() {
  if (!showing()) return;
  Log::line("Rewarded video failed: " + entrance_);
  finish(failed_);
}

}  // namespace bingo::platform
