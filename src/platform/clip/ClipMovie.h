#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/clip/ClipAnimation.h"

namespace bingo::platform {

class Engine;
class Sprite;

// One attached movie: an object with a sprite object per part, posed from the clip's
// timeline. It plays one label at a time on game time; ClipPlayer advances it.
class ClipMovie {
 public:
  ClipMovie(GameObject& parent, std::shared_ptr<const ClipAnimation> animation, std::size_t movie,
            std::string name, int depth);
  ClipMovie(const ClipMovie&) = delete;
  ClipMovie& operator=(const ClipMovie&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& linkage() const { return movie_->linkage; }
  [[nodiscard]] int depth() const { return depth_; }
  // The movie's object; null once it has been destroyed.
  [[nodiscard]] GameObject* object() const;

  // Jumps to the label's first frame and plays it; false (and nothing changes) when the
  // movie has no such label.
  bool gotoAndPlay(std::string_view label);
  void stop() { playing_ = false; }
  [[nodiscard]] bool playing() const { return playing_; }
  // The label played last ("" before the first).
  [[nodiscard]] std::string_view currentLabel() const {
    return label_ != nullptr ? std::string_view(label_->name) : std::string_view();
  }
  [[nodiscard]] float currentFrame() const { return frame_; }

  void advance(float dt);

 private:
  void show(float frame);

  struct LayerObject {
    GameObject::Id id = 0;
    Sprite* sprite = nullptr;
  };
  Engine* engine_;
  std::shared_ptr<const ClipAnimation> animation_;
  const ClipFile::Movie* movie_;
  float fps_;
  std::string name_;
  int depth_;
  GameObject::Id objectId_ = 0;
  std::vector<LayerObject> parts_;
  std::vector<float> alphas_;  // each part's alpha times its parents'
  const ClipFile::Label* label_ = nullptr;
  double elapsed_ = 0;  // seconds into the label
  float frame_ = 0;
  bool playing_ = false;
};

}  // namespace bingo::platform
