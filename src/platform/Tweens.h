#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Easing.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace bingo::platform {

class Engine;
class TweenManager;

enum class TweenKind { MoveLocal, ScaleLocal, RotateLocal, Value };

// What a tween does. The start value is taken when the tween begins (after its
// delay), so chained tweens start where the previous one left the object.
struct TweenDef {
  GameObject::Id target = 0;
  TweenKind kind = TweenKind::MoveLocal;
  Vec3 to;
  float fromValue = 0;  // Value tweens only
  float toValue = 0;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
  bool pingPong = false;  // endless yoyo: there and back, forever
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::function<void(float)> onValue;
};

// A handle on a running tween; the fluent setters apply before the tween begins.
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
  Tween& setEase(Ease ease);
  Tween& setDelay(float seconds);
  Tween& setLoopPingPong();
  Tween& setOnStart(std::function<void()> fn);
  Tween& setOnComplete(std::function<void()> fn);
  void cancel();
  [[nodiscard]] bool running() const;
  [[nodiscard]] std::uint64_t id() const { return id_; }

 private:
  TweenDef* def() const;
  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

// Steps played one after another; stop() ends it where it is (no further callbacks).
class TweenSequence {
 public:
  TweenSequence() = default;
  TweenSequence(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
  TweenSequence& append(TweenDef def);
  TweenSequence& appendInterval(float seconds);
  TweenSequence& appendCallback(std::function<void()> fn);
  void stop();
  [[nodiscard]] bool running() const;

 private:
  TweenManager* manager_ = nullptr;
  std::uint64_t id_ = 0;
};

// Advances every tween on game time; tweens die with their target object.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine) : engine_(engine) {}

  Tween start(TweenDef def);
  // A sequence is owned by an object too and stops when it is destroyed; it begins
  // on the next advance after its steps were appended.
  TweenSequence sequence(GameObject::Id owner);
  void advance(float dt);
  void cancelTarget(GameObject::Id target);
  [[nodiscard]] std::size_t count() const;

  // The player's reduced-motion option: moves, scales and turns run half as long without
  // overshoot or wobble, and endless back-and-forth motion stays still.
  void setReducedMotion(bool on) { reducedMotion_ = on; }
  [[nodiscard]] bool reducedMotion() const { return reducedMotion_; }

  // Shorthands that read like the game's own calls.
  Tween moveLocal(const GameObject& obj, Vec3 to, float duration);
  Tween scaleLocal(const GameObject& obj, Vec3 to, float duration);
  Tween rotateLocal(const GameObject& obj, Vec3 to, float duration);
  Tween value(const GameObject& owner, float from, float to, float duration,
              std::function<void(float)> onValue);

 private:
  friend class Tween;
  friend class TweenSequence;
  struct Running {
    std::uint64_t id;
    TweenDef def;
    double elapsed = 0;  // a sum of frame times: in float it drifts a frame off
    bool begun = false;
    bool forward = true;
    Vec3 from;
    bool live = true;
  };
  struct Sequence {
    std::uint64_t id;
    GameObject::Id owner;
    std::vector<TweenDef> steps;  // an interval is a Value tween without target
    std::size_t next = 0;
    std::uint64_t current = 0;  // running tween id, 0 when between steps
    bool live = true;
  };
  Running* find(std::uint64_t id);
  Sequence* findSequence(std::uint64_t id);
  bool step(Running& r, float dt);
  void advanceSequences();

  Engine& engine_;
  std::vector<Running> tweens_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::uint64_t nextId_ = 1;
  bool reducedMotion_ = false;
};

}  // namespace bingo::platform
