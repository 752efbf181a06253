#pragma once

#include <functional>
#include <string>

#include "platform/GameObject.h"

namespace bingo::platform {

class Engine;

// A component attached to a GameObject. The engine calls the hooks:
//  awake      when created on an active object (a template's whole tree is built
//             first), or at the object's first activation;
//  onEnable / onDisable  on every change of the object's (or an ancestor's) activity;
//  start      once, on the first frame it is active, before its first update;
//  update     every frame while active;
//  onDestroy  when the object is destroyed (after onDisable).
class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  [[nodiscard]] GameObject& gameObject() const { return *object_; }
  [[nodiscard]] Engine& engine() const { return object_->engine(); }
  [[nodiscard]] bool enabled() const { return enabled_; }
  // Its start has run (set as start begins).
  [[nodiscard]] bool started() const { return started_; }
  void setEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy() && !object_->isDestroying();
  }

  // Named callbacks on game time, owned by this behaviour and removed with it.
  void invoke(const std::string& name, float delay, std::function<void()> fn);
  void invokeRepeating(const std::string& name, float firstDelay, float interval,
                       std::function<void()> fn);
  void cancelInvoke(const std::string& name);
  void cancelAllInvokes();
  [[nodiscard]] bool isInvoking(const std::string& name) const;

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update(float /*dt*/) {}
  virtual void onDestroy() {}
  // The application went to the background (true) or came back (false).
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
};

}  // namespace bingo::platform
