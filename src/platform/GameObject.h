#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Math.h"

namespace bingo::platform {

class Behaviour;
class Engine;

// A node of the scene tree: a name, a transform relative to its parent, an active
// flag and the behaviours attached to it. Objects are owned by their parent (the
// top level by the scene or by the kept-across-scenes root); create them through
// Engine::createObject or createChild, remove them with Engine::destroy.
class GameObject {
 public:
  using Id = std::uint64_t;

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] Id id() const { return id_; }
  [[nodiscard]] Engine& engine() const { return *engine_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // nullptr for a top-level object.
  [[nodiscard]] GameObject* parent() const;
  [[nodiscard]] std::size_t childCount() const { return children_.size(); }
  [[nodiscard]] GameObject* child(std::size_t i) const { return children_[i].get(); }
  // The first direct child with this name, or nullptr.
  [[nodiscard]] GameObject* findChild(std::string_view name) const;
  // A descendant by a path of names separated by '/', relative to this object.
  [[nodiscard]] GameObject* find(std::string_view path) const;
  GameObject* createChild(std::string name);
  // Moves this object under another parent (nullptr: top level of its current root),
  // keeping its local transform.
  void setParent(GameObject* newParent);
  [[nodiscard]] bool isDescendantOf(const GameObject& ancestor) const;
  [[nodiscard]] std::size_t siblingIndex() const;

  [[nodiscard]] bool activeSelf() const { return active_; }
  [[nodiscard]] bool activeInHierarchy() const;
  void setActive(bool active);
  // Destroy has been requested; the object goes at the end of the frame.
  [[nodiscard]] bool isDestroying() const { return destroying_; }

  [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
  [[nodiscard]] Vec3 localScale() const { return localScale_; }
  [[nodiscard]] Vec3 localRotation() const { return localRotation_; }
  void setLocalPosition(Vec3 p);
  void setLocalScale(Vec3 s);
  void setLocalRotation(Vec3 r);
  // Display-only factor on top of the local scale (a pressed button shrinks a little
  // without fighting the tweens that animate its scale).
  void setDisplayScale(float f);

  [[nodiscard]] Vec3 worldPosition() const;
  [[nodiscard]] Vec3 worldScale() const;
  [[nodiscard]] float worldRotationZ() const;
  void setWorldPosition(Vec3 p);

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  [[nodiscard]] T* getComponent() const {
    for (const auto& b : behaviours_) {
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    }
    return nullptr;
  }
  // This object's or the first descendant's (depth first) component of type T.
  template <class T>
  [[nodiscard]] T* getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (const auto& c : children_) {
      if (T* t = c->getComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& behaviours() const {
    return behaviours_;
  }

 private:
  friend class Engine;
  GameObject(Engine& engine, Id id, std::string name);
  void attach(std::unique_ptr<Behaviour> b);
  void propagateActivation(bool nowActive);
  void markChanged() const;

  Engine* engine_;
  Id id_;
  std::string name_;
  GameObject* parent_ = nullptr;
  bool isRoot_ = false;  // the engine's hidden scene or kept root
  bool active_ = true;
  bool destroying_ = false;
  Vec3 localPosition_;
  Vec3 localScale_ = Vec3::one();
  Vec3 localRotation_;
  float displayScale_ = 1.0f;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace bingo::platform
