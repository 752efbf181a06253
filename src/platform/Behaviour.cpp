/*
 * Applies the enabled switch and hands named callbacks to the engine's scheduler under this
 * behaviour as owner, with delays turned into absolute game times.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"

namespace bingo::platform {

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Until the object is active and awake has run, only the flag is stored and no hook is called.
  if (!object_->activeInHierarchy() || !awoken_ || destroyed_) return;
  if (enabled && !enableCalled_) {
    // Set before the hook: if onEnable calls setEnabled(false), the nested call sees true and
    // still runs onDisable.
    enableCalled_ = true;
    onEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    onDisable();
  }
}

void Behaviour::invoke(const std::string& name, float delay, std::function<void()> fn) {
  Engine& e = engine();
  e.scheduler().schedule(this, name, e.gameTime() + static_cast<double>(delay), 0.0, std::move(fn));
}

void Behaviour::invokeRepeating(const std::string& name, float firstDelay, float interval,
                                std::function<void()> fn) {
  Engine& e = engine();
  e.scheduler().schedule(this, name, e.gameTime() + static_cast<double>(firstDelay),
                         static_cast<double>(interval), std::move(fn));
}

void Behaviour::cancelInvoke(const std::string& name) {
  engine().scheduler().cancel(this, name);
}

void Behaviour::cancelAllInvokes() {
  engine().scheduler().cancelOwner(this);
}

bool Behaviour::isInvoking(const std::string& name) const {
  return engine().scheduler().isScheduled(this, name);
}

}  // namespace bingo::platform
