/*
 * Moves object transforms and plain values over time, alone or chained in sequences. The handles
 * hold just a manager and an id and look the entry up on every call, so calls on an ended tween or
 * sequence do nothing. Each advance() first steps the tweens and then lets the sequences start
 * their next step. Entries that end are only marked as not live and are erased after the loops,
 * which keeps indices valid while callbacks start or cancel others.
 */
#include "platform/Tweens.h"

#include <algorithm>

#include "platform/Engine.h"

namespace bingo::platform {

Tween& Tween::setEase(Ease ease) {
  if (TweenDef* s = def()) s->ease = ease;
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (TweenDef* s = def()) s->delay = seconds;
  return *this;
}
Tween& Tween::setLoopPingPong() {
  if (TweenDef* s = def()) s->pingPong = true;
  return *this;
}
Tween& Tween::setOnStart(std::function<void()> fn) {
  if (TweenDef* s = def()) s->onStart = std::move(fn);
  return *this;
}
Tween& Tween::setOnComplete(std::function<void()> fn) {
  if (TweenDef* s = def()) s->onComplete = std::move(fn);
  return *this;
}
void Tween::cancel() {
  if (manager_ == nullptr) return;
  // Only marks the entry, so it may be called from a callback in the middle of advance(). The
  // completion callback does not run.
  if (auto* r = manager_->find(id_)) r->live = false;
}
bool Tween::running() const {
  return manager_ != nullptr && manager_->find(id_) != nullptr;
}
// The pointer leads into the tween vector and holds only until another tween is started, so the
// setters use it at once.
TweenDef* Tween::def() const {
  if (manager_ == nullptr) return nullptr;
  auto* r = manager_->find(id_);
  return r != nullptr ? &r->def : nullptr;
}

TweenSequence& TweenSequence::append(TweenDef def) {
  if (auto* s = manager_ != nullptr ? manager_->findSequence(id_) : nullptr) {
    // A step without a target takes the sequence's owner, so its tween ends when the owner goes.
    if (def.target == 0) def.target = s->owner;
    s->steps.push_back(std::move(def));
  }
  return *this;
}
TweenSequence& TweenSequence::appendInterval(float seconds) {
  TweenDef wait;
  // A value tween without onValue changes nothing and just lets the time pass.
  wait.kind = TweenKind::Value;
  wait.duration = seconds;
  return append(std::move(wait));
}
TweenSequence& TweenSequence::appendCallback(std::function<void()> fn) {
  TweenDef call;
  call.kind = TweenKind::Value;
  call.onComplete = std::move(fn);
  return append(std::move(call));
}
void TweenSequence::stop() {
  if (manager_ == nullptr) return;
  if (auto* s = manager_->findSequence(id_)) {
    s->live = false;
    // The running step is an ordinary tween in the manager's list and would play to its end if
    // only the sequence were stopped.
    if (auto* r = manager_->find(s->current)) r->live = false;
  }
}
bool TweenSequence::running() const {
  return manager_ != nullptr && manager_->findSequence(id_) != nullptr;
}

Tween TweenManager::start(TweenDef def) {
  const std::uint64_t id = nextId_++;
  Running r;
  r.id = id;
  r.def = std::move(def);
  tweens_.push_back(std::move(r));
  engine_.markChanged();
  return Tween(this, id);
}

TweenSequence TweenManager::sequence(GameObject::Id owner) {
  // Held by pointer, so a sequence keeps its address when a callback adds another and the vector
  // grows.
  auto s = std::make_unique<Sequence>();
  s->id = nextId_++;
  s->owner = owner;
  const std::uint64_t id = s->id;
  sequences_.push_back(std::move(s));
  return TweenSequence(this, id);
}

TweenManager::Running* TweenManager::find(std::uint64_t id) {
  for (auto& r : tweens_) {
    // An entry marked as ended counts as missing even before it is erased; running() and the
    // sequences rely on this.
    if (r.id == id && r.live) return &r;
  }
  return nullptr;
}

TweenManager::Sequence* TweenManager::findSequence(std::uint64_t id) {
  for (auto& s : sequences_) {
    if (s->id == id && s->live) return s.get();
  }
  return nullptr;
}

namespace {
// Sixty frames of 1/60 s must end a 1 s tween on the sixtieth frame, not one later
// because the sum lands a hair short (the scheduler allows the same).
constexpr double kTolerance = 1e-5;

Vec3 read(const GameObject& o, TweenKind kind) {
  switch (kind) {
    case TweenKind::MoveLocal:
      return o.localPosition();
    case TweenKind::ScaleLocal:
      return o.localScale();
    case TweenKind::RotateLocal:
      return o.localRotation();
    case TweenKind::Value:
      break;
  }
  return {};
}
void write(GameObject& o, TweenKind kind, Vec3 v) {
  switch (kind) {
    case TweenKind::MoveLocal:
      o.setLocalPosition(v);
      break;
    case TweenKind::ScaleLocal:
      o.setLocalScale(v);
      break;
    case TweenKind::RotateLocal:
      o.setLocalRotation(v);
      break;
    case TweenKind::Value:
      break;
  }
}
}  // namespace

// Advances one tween; false when it has finished. Callbacks are copied out before
// they run because they may start tweens (which can move this vector's storage).
bool TweenManager::step(Running& r, float dt) {
  const std::uint64_t id = r.id;
  GameObject* target = r.def.target != 0 ? engine_.objectById(r.def.target) : nullptr;
  // A tween whose target has gone ends without its completion callback.
  if (r.def.target != 0 && target == nullptr) return false;
  r.elapsed += dt;
  if (!r.begun) {
    if (r.elapsed + kTolerance < r.def.delay) return true;
    // Time beyond the delay counts towards the motion: with a delay of 0.10 s and 0.12 s elapsed,
    // the tween starts 0.02 s in.
    r.elapsed -= r.def.delay;
    r.begun = true;
    // Reduced motion ends endless ping-pong movement before it starts and shortens the rest: a 0.4
    // s EaseOutBack becomes a 0.2 s EaseOutQuad. Value tweens keep their timing, and so do the
    // waits in sequences.
    if (reducedMotion_ && r.def.kind != TweenKind::Value) {
      if (r.def.pingPong) return false;
      r.def.duration *= 0.5f;
      switch (r.def.ease) {
        case Ease::EaseOutBack:
        case Ease::EaseInBack:
        case Ease::EaseOutElastic:
        case Ease::EaseInElastic:
          r.def.ease = Ease::EaseOutQuad;
          break;
        default:
          break;
      }
    }
    // The start is read when the delay is over, not at creation, so a chained move begins where
    // the previous one left the object.
    if (target != nullptr) r.from = read(*target, r.def.kind);
    if (r.def.onStart) {
      auto fn = r.def.onStart;
      fn();
      // The callback may have moved the storage or cancelled this tween, so r must not be used any
      // more. The entry is looked up again and stepped by 0, since this frame's time is already
      // added.
      Running* again = find(id);
      if (again == nullptr) return false;
      return step(*again, 0);
    }
  }
  const double duration = r.def.duration;
  double t = duration > 0 ? r.elapsed / duration : 1.0;
  // The positive duration is needed for the loop to end. With a duration of 1 and 1.3 elapsed, one
  // turn leaves 0.3 and flips the direction, so k becomes 1 minus the eased value at 0.3.
  if (r.def.pingPong && r.def.duration > 0) {
    while (r.elapsed + kTolerance >= duration) {
      r.elapsed -= duration;
      r.forward = !r.forward;
    }
    t = r.elapsed / duration;
  }
  const bool done = !r.def.pingPong && r.elapsed + kTolerance >= duration;
  // The last step uses exactly 1, so the tween lands on its end value whatever the rounding or the
  // curve.
  const float eased = done ? 1.0f : applyEase(r.def.ease, static_cast<float>(std::min(t, 1.0)));
  const float k = r.forward ? eased : 1.0f - eased;
  if (r.def.kind == TweenKind::Value) {
    if (r.def.onValue) {
      auto fn = r.def.onValue;
      fn(r.def.fromValue + (r.def.toValue - r.def.fromValue) * k);
    }
  } else if (target != nullptr) {
    write(*target, r.def.kind, lerp(r.from, r.def.to, k));
  }
  if (!done) return true;
  // onValue may have cancelled the tween or moved it, hence the new lookup; a cancelled one skips
  // onComplete. It is marked as ended first, so running() is already false inside the callback.
  if (Running* again = find(id)) {
    again->live = false;
    if (again->def.onComplete) {
      auto fn = again->def.onComplete;
      fn();
    }
  }
  return false;
}

void TweenManager::advance(float dt) {
  // The count is fixed up front, so tweens started by callbacks get their first step in the next
  // advance().
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!tweens_[i].live) continue;
    // The entry is indexed again after step(), because a reference taken before it could dangle.
    if (!step(tweens_[i], dt) && i < tweens_.size()) tweens_[i].live = false;
  }
  std::erase_if(tweens_, [](const Running& r) { return !r.live; });
  advanceSequences();
}

void TweenManager::advanceSequences() {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    Sequence* s = sequences_[i].get();
    if (!s->live) continue;
    if (engine_.objectById(s->owner) == nullptr) {
      s->live = false;
      continue;
    }
    // Start the next step when the current one has ended; zero-length steps
    // (callbacks) run through at once.
    while (s->live && (s->current == 0 || find(s->current) == nullptr)) {
      if (s->next >= s->steps.size()) {
        s->live = false;
        break;
      }
      // The step is copied and next is moved on before anything runs, so a callback may append to
      // its own sequence without disturbing this one.
      TweenDef def = s->steps[s->next++];
      if (def.duration <= 0 && def.delay <= 0 && def.kind == TweenKind::Value) {
        s->current = 0;
        if (def.onComplete) def.onComplete();
        s = sequences_[i].get();
        continue;
      }
      s->current = start(std::move(def)).id();
    }
  }
  std::erase_if(sequences_, [](const auto& s) { return !s->live; });
}

// Matches tweens by target but sequences by owner: a running step aimed at another object still
// plays to its end, though no further step follows.
void TweenManager::cancelTarget(GameObject::Id target) {
  for (auto& r : tweens_) {
    if (r.def.target == target) r.live = false;
  }
  for (auto& s : sequences_) {
    if (s->owner == target) s->live = false;
  }
}

std::size_t TweenManager::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Running& r) { return r.live; }));
}

Tween TweenManager::moveLocal(const GameObject& obj, Vec3 to, float duration) {
  TweenDef s;
  s.target = obj.id();
  s.kind = TweenKind::MoveLocal;
  s.to = to;
  s.duration = duration;
  return start(std::move(s));
}

Tween TweenManager::scaleLocal(const GameObject& obj, Vec3 to, float duration) {
  TweenDef s;
  s.target = obj.id();
  s.kind = TweenKind::ScaleLocal;
  s.to = to;
  s.duration = duration;
  return start(std::move(s));
}

Tween TweenManager::rotateLocal(const GameObject& obj, Vec3 to, float duration) {
  TweenDef s;
  s.target = obj.id();
  s.kind = TweenKind::RotateLocal;
  s.to = to;
  s.duration = duration;
  return start(std::move(s));
}

Tween TweenManager::value(const GameObject& owner, float from, float to, float duration,
                          std::function<void(float)> onValue) {
  TweenDef s;
  // The owner moves nothing here; as target it ends the tween when the object goes.
  s.target = owner.id();
  s.kind = TweenKind::Value;
  s.fromValue = from;
  s.toValue = to;
  s.duration = duration;
  s.onValue = std::move(onValue);
  return start(std::move(s));
}

}  // namespace bingo::platform
