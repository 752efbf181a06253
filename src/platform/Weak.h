#pragma once

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace bingo::platform {

class Engine;

namespace detail {
[[nodiscard]] bool isAlive(const Engine& engine, GameObject::Id id);
}  // namespace detail

// A field that points at an object outside its holder's own subtree (another top-level
// object, a scene's object kept by a singleton): the object's id and a typed look-up that
// gives null once the object is gone, so a holder that outlives its target never follows a
// freed pointer. T is GameObject or a behaviour (which lives exactly as long as its object).
// It converts to T* where a pointer is read, so it reads like the pointer it replaces.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) {  // NOLINT(google-explicit-constructor): assigned like a pointer
    if (target == nullptr) return;
    const GameObject& object = objectOf(*target);
    engine_ = &object.engine();
    id_ = object.id();
    target_ = target;
  }

  [[nodiscard]] T* get() const {
    return id_ != 0 && detail::isAlive(*engine_, id_) ? target_ : nullptr;
  }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return get(); }
  [[nodiscard]] GameObject::Id id() const { return id_; }

 private:
  static const GameObject& objectOf(const GameObject& object) { return object; }
  static const GameObject& objectOf(const Behaviour& behaviour) { return behaviour.gameObject(); }

  const Engine* engine_ = nullptr;
  GameObject::Id id_ = 0;
  T* target_ = nullptr;
};

}  // namespace bingo::platform
