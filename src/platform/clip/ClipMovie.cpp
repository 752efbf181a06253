/*
 * Builds the objects for one movie of a clip and poses them as its timeline runs. The constructor
 * makes a root and one object per part, nested as the parts are; gotoAndPlay picks a label,
 * advance turns elapsed time into a frame, and show writes that frame's poses to the objects.
 * Objects are kept by id and looked up again on each show, so a destroyed one is skipped.
 */
#include "platform/clip/ClipMovie.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bingo::platform {

// movie_ and, later, label_ point into the shared animation, which animation_ keeps alive. It must
// stay declared before movie_ and fps_, which are initialised through it.
ClipMovie::ClipMovie(GameObject& parent, std::shared_ptr<const ClipAnimation> animation,
                     std::size_t movie, std::string name, int depth)
    : engine_(&parent.engine()),
      animation_(std::move(animation)),
      movie_(&animation_->file().movies[movie]),
      fps_(animation_->file().fps),
      name_(std::move(name)),
      depth_(depth) {
  GameObject* root = engine_->createObject(name_, &parent);
  // Later depths in front; the parts keep tree order among themselves.
  root->setLocalPosition({0, 0, -0.001f * static_cast<float>(depth)});
  objectId_ = root->id();
  std::vector<GameObject*> made;
  made.reserve(movie_->parts.size());
  for (std::size_t i = 0; i < movie_->parts.size(); ++i) {
    const ClipFile::Layer& part = movie_->parts[i];
    // A parent's index is lower than its child's, so its object is already in `made`.
    GameObject* under = part.parent >= 0 ? made[static_cast<std::size_t>(part.parent)] : root;
    GameObject* obj = engine_->createObject(part.name, under);
    Sprite* sprite = nullptr;
    if (!part.sprite.empty()) sprite = obj->addComponent<Sprite>(animation_->spriteName(movie, i));
    made.push_back(obj);
    parts_.push_back({obj->id(), sprite});
  }
  // Gives the parts a pose before any label is played.
  show(0);
}

GameObject* ClipMovie::object() const {
  return engine_->objectById(objectId_);
}

bool ClipMovie::gotoAndPlay(std::string_view label) {
  const ClipFile::Label* found = movie_->label(label);
  if (found == nullptr) return false;
  label_ = found;
  elapsed_ = 0;
  playing_ = true;
  show(static_cast<float>(found->from));
  return true;
}

void ClipMovie::advance(float dt) {
  if (!playing_ || dt <= 0) return;
  elapsed_ += dt;
  const double length = label_->to - label_->from;
  double frames = elapsed_ * fps_;
  if (frames >= length) {
    // A loop of zero length stops as well, which keeps fmod from dividing by zero.
    if (!label_->loop || length <= 0) {
      playing_ = false;
      frames = length;
    } else {
      // For a loop from 10 to 40 at 30 fps, 1.1 seconds is 33 frames; that wraps to 3, so frame 13
      // shows and elapsed_ becomes 0.1.
      frames = std::fmod(frames, length);
      elapsed_ = frames / fps_;  // keeps the sum small on a long loop
    }
  }
  show(static_cast<float>(label_->from + frames));
}

void ClipMovie::show(float frame) {
  frame_ = frame;
  if (object() == nullptr) return;
  // Parents come before their parts, so their alpha is known when a part needs it.
  alphas_.resize(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const ClipFile::Layer& part = movie_->parts[i];
    const ClipPose pose = part.poseAt(frame);
    // Worked out before the object lookup, so children get the right value even if this object is
    // gone. A parent at 0.5 and a part at 0.8 give 0.4.
    alphas_[i] =
        pose.alpha * (part.parent >= 0 ? alphas_[static_cast<std::size_t>(part.parent)] : 1);
    GameObject* obj = engine_->objectById(parts_[i].id);
    if (obj == nullptr) continue;
    obj->setLocalPosition({pose.x, pose.y, 0});
    obj->setLocalScale({pose.sx, pose.sy, 1});
    obj->setLocalRotation({0, 0, pose.rot});
    if (parts_[i].sprite != nullptr) parts_[i].sprite->setAlpha(alphas_[i]);
  }
}

}  // namespace bingo::platform
