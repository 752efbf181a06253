/*
 * Keeps a tree of named objects in which a parent owns its children, and works out world position,
 * rotation, scale and active state by walking up that tree on demand. No derived value is cached,
 * so a transform setter just stores its local value and tells the engine that something changed.
 * Activity changes travel the other way, down the tree, and are reported to the engine object by
 * object. Root objects stay hidden: parent() gives null for them, though parent_ still points
 * there.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace bingo::platform {

GameObject::GameObject(Engine& engine, Id id, std::string name)
    : engine_(&engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
  return parent_ != nullptr && !parent_->isRoot_ ? parent_ : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// For "a/b" this looks up "a" here, then "b" below it. Only the first child with a matching name
// is followed, and a missing part gives null. An empty path gives null too, while "a/" finds the
// same object as "a".
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at != nullptr) {
    const auto slash = path.find('/');
    at = at->findChild(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::createChild(std::string name) {
  return engine_->createObject(std::move(name), this);
}

void GameObject::setParent(GameObject* newParent) {
  GameObject* target = newParent;
  if (target == nullptr) {
    // Top level of the root this object lives under.
    target = parent_;
    while (target != nullptr && !target->isRoot_) target = target->parent_;
  }
  // Moving an object under itself or its own descendant would make a cycle of owners, so such a
  // call changes nothing.
  if (target == nullptr || target == parent_ || target == this || target->isDescendantOf(*this))
    return;
  // Read before parent_ changes, to compare with the state under the new parent.
  const bool wasActive = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Ownership is held here in between; erasing the slot while it still owned this object would
  // delete it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = target;
  target->children_.push_back(std::move(self));
  if (wasActive != activeInHierarchy()) propagateActivation(!wasActive);
  markChanged();
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

std::size_t GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == this) return i;
  }
  return 0;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* p = this; p != nullptr; p = p->parent_) {
    if (!p->active_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
  // Stored before the engine is told, so activeInHierarchy() already gives the new answer during
  // that call.
  active_ = active;
  markChanged();
  if (!parentActive) return;
  // This object's own flag is what changed, so it changes whatever that flag now says.
  engine_->activationChanged(*this, active);
  // Going by index, with the size read each round, stays valid if the list grows during the calls.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagateActivation(active);
}

void GameObject::propagateActivation(bool nowActive) {
  // Only objects whose own flag is on change with an ancestor.
  if (!active_) return;
  engine_->activationChanged(*this, nowActive);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagateActivation(nowActive);
}

void GameObject::markChanged() const {
  engine_->markChanged();
}

void GameObject::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markChanged();
}

void GameObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  markChanged();
}

void GameObject::setLocalRotation(Vec3 r) {
  localRotation_ = r;
  markChanged();
}

void GameObject::setDisplayScale(float f) {
  displayScale_ = f;
  markChanged();
}

Vec3 GameObject::worldScale() const {
  Vec3 s = localScale_ * displayScale_;
  if (GameObject* p = parent()) s = s.scaled(p->worldScale());
  return s;
}

float GameObject::worldRotationZ() const {
  float r = localRotation_.z;
  if (GameObject* p = parent()) r += p->worldRotationZ();
  return r;
}

// Example: under a parent at (10, 0) with scale 2 and turned 90 degrees, local (3, 0) scales to
// (6, 0), turns to (0, 6) and lands at (10, 6).
Vec3 GameObject::worldPosition() const {
  GameObject* p = parent();
  if (p == nullptr) return localPosition_;
  const Vec3 ps = p->worldScale();
  const float rad = p->worldRotationZ() * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  const float lx = localPosition_.x * ps.x;
  const float ly = localPosition_.y * ps.y;
  const Vec3 pp = p->worldPosition();
  // Depth adds up unscaled: z is for layering only.
  return {pp.x + lx * c - ly * s, pp.y + lx * s + ly * c, pp.z + localPosition_.z};
}

// Undoes worldPosition() in reverse order: offset, rotation, then scale.
void GameObject::setWorldPosition(Vec3 w) {
  GameObject* p = parent();
  if (p == nullptr) {
    setLocalPosition(w);
    return;
  }
  const Vec3 ps = p->worldScale();
  const float rad = -p->worldRotationZ() * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad);
  const float s = std::sin(rad);
  const Vec3 d = w - p->worldPosition();
  const float rx = d.x * c - d.y * s;
  const float ry = d.x * s + d.y * c;
  // A parent scale of 0 on an axis can't be divided out, so that local coordinate becomes 0.
  setLocalPosition({ps.x != 0 ? rx / ps.x : 0, ps.y != 0 ? ry / ps.y : 0, d.z});
}

void GameObject::attach(std::unique_ptr<Behaviour> b) {
  Behaviour* raw = b.get();
  raw->object_ = this;
  behaviours_.push_back(std::move(b));
  engine_->registerBehaviour(raw);
}

}  // namespace bingo::platform
