/*
 * Runs the frame loop over a tree of objects and their behaviours, and handles their waking,
 * updating and destruction as well as scene changes. step does a frame in a fixed order: input,
 * starts, clocks and audio, updates, scheduled work, tweens, then destroys and a waiting scene
 * load. destroy and loadScene only record a request, so hooks can call them while the lists are
 * being walked. The tree owns the objects; objects_, behaviours_ and pendingWake_ hold plain
 * pointers that destroyNow must remove before the memory goes.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include "platform/BackKeyTaker.h"
#include "platform/Behaviour.h"
#include "platform/Button.h"
#include "platform/Check.h"
#include "platform/Log.h"

namespace bingo::platform {
namespace {
// Set by the constructor and cleared at the end of the destructor, so hooks that run during
// teardown can still reach the engine.
Engine* gCurrent = nullptr;
}  // namespace

// Headless timers tick on the engine's virtual real time.
class ManualTimerRegistry {
 public:
  class Timer final : public RepeatingTimer {
   public:
    explicit Timer(ManualTimerRegistry& registry) : registry_(registry) {
      // The registry holds the timer's address until the destructor removes it, so a timer must be
      // gone before the registry is.
      registry_.timers_.push_back(this);
    }
    ~Timer() override { std::erase(registry_.timers_, this); }
    void start(std::int64_t intervalMs, std::function<void()> onTick) override {
      timer_.start(intervalMs, std::move(onTick));
    }
    void stop() override { timer_.stop(); }
    [[nodiscard]] bool running() const override { return timer_.running(); }
    void advance(std::int64_t ms) { timer_.advance(ms); }

   private:
    ManualTimerRegistry& registry_;
    ManualTimer timer_;
  };

  void advanceTo(double realSeconds) {
    // Rounds the total time, not each step, so errors do not add up: frames of 16.67 ms reach 17,
    // 33 and 50, and the timers get 17, 16 and 17.
    const auto ms = static_cast<std::int64_t>(std::llround(realSeconds * 1000.0));
    const std::int64_t delta = ms - lastMs_;
    lastMs_ = ms;
    if (delta <= 0) return;
    const auto timers = timers_;  // a tick may create or destroy a timer
    for (Timer* t : timers) {
      // The copy may still hold a timer that an earlier tick destroyed, so the pointer is looked
      // up in the live list before it is used. A timer created by a tick first advances on a later
      // call.
      if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->advance(delta);
    }
  }

 private:
  std::vector<Timer*> timers_;
  std::int64_t lastMs_ = 0;
};

// The initialisers read config_ and not config, which has been moved from. A missing seed, time or
// asset folder falls back to the system's seed, the system's clock or the default folder.
Engine::Engine(EngineConfig config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)),
      backend_(std::move(backend)),
      device_(config_.device),
      resources_(config_.assetDir.empty() ? defaultAssetDir(nullptr) : config_.assetDir),
      random_(config_.seed ? Random(*config_.seed) : Random()),
      audio_(*backend_, resources_),
      clock_(config_.now ? *config_.now : LocalClock::systemNow()),
      tweens_(*this),
      manualTimers_(std::make_unique<ManualTimerRegistry>()) {
  assert(gCurrent == nullptr && "one engine at a time");
  gCurrent = this;
  if (config_.dataDir.empty()) {
    prefs_ = std::make_unique<PreferenceStore>();
  } else {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    Log::openFile(config_.dataDir / "log.txt");
    prefs_ = std::make_unique<PreferenceStore>(config_.dataDir / "prefs.sqlite");
  }
  // A run on the system's seed can only be replayed if the seed is kept somewhere.
  if (!config_.seed) {
    Log::line("random seed " + std::to_string(random_.seed()) + " (--seed replays this run)");
  }
  // The camera gets the size first, because the back end is given the scale computed from it.
  camera_.setScreen(device_.width, device_.height);
  backend_->setScreen(device_.width, device_.height, camera_.pixelsPerUnit());
  audio_.setGameTimeSource(&gameTime_);
  // The roots are made without createObject: they take id 0 and are not entered in objects_.
  // isRoot_ makes destroy refuse them.
  sceneRoot_.reset(new GameObject(*this, 0, "<scene>"));
  sceneRoot_->isRoot_ = true;
  keptRoot_.reset(new GameObject(*this, 0, "<kept>"));
  keptRoot_->isRoot_ = true;
}

Engine::~Engine() {
  // Tear down like a scene change, so every behaviour sees onDisable and onDestroy.
  endTogether({sceneRoot_.get(), keptRoot_.get()});
  for (GameObject* root : {sceneRoot_.get(), keptRoot_.get()}) {
    // destroy only queues, so the child list keeps its length and the index stays right. The hooks
    // have already run, and their flags keep destroyNow from calling them again.
    for (std::size_t i = 0; i < root->childCount(); ++i) destroy(root->child(i));
  }
  processDestroys();
  sceneRoot_.reset();
  keptRoot_.reset();
  // The log stays open until the trees are gone, so hooks can still write to it.
  if (!config_.dataDir.empty()) Log::closeFile();
  gCurrent = nullptr;
}

Engine& Engine::current() {
  assert(gCurrent != nullptr && "no engine");
  return *gCurrent;
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  GameObject* owner = parent != nullptr ? parent : sceneRoot_.get();
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, nextId_++, std::move(name)));
  GameObject* raw = object.get();
  raw->parent_ = owner;
  owner->children_.push_back(std::move(object));
  objects_[raw->id_] = raw;
  markChanged();
  return raw;
}

void Engine::destroy(GameObject* object) {
  if (object == nullptr || object->destroying_ || object->isRoot_) return;
  // The whole subtree is marked at once, so drawing and hit tests skip it from now on, though its
  // memory stays until processDestroys. A later destroy of the object or of anything below it does
  // nothing.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.children_) mark(*c);
  };
  mark(*object);
  pendingDestroy_.push_back(object);
  markChanged();
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (object == nullptr || object->parent() != nullptr) return;
  // Moves the object out of the tree that a scene load clears. One that has a parent is left where
  // it is.
  object->setParent(keptRoot_.get());
}

GameObject* Engine::objectById(GameObject::Id id) const {
  const auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second;
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (const GameObject* root : {sceneRoot_.get(), keptRoot_.get()}) {
    for (const auto& c : root->children_) out.push_back(c.get());
  }
  return out;
}

std::size_t Engine::behaviourCount() const {
  // Destroyed behaviours can stay listed until destroyNow sweeps them out, so they are not
  // counted.
  return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(),
                                                [](const Behaviour* b) { return !b->destroyed_; }));
}

void Engine::registerBehaviour(Behaviour* b) {
  behaviours_.push_back(b);
  // While a scene or template is being built, waking waits for the end of the batch. Outside a
  // batch, a behaviour on an inactive object stays asleep until activationChanged wakes it.
  if (buildDepth_ > 0) {
    pendingWake_.push_back(b);
  } else if (b->gameObject().activeInHierarchy()) {
    wake(b);
  }
}

void Engine::wake(Behaviour* b) {
  if (b->awoken_ || b->destroyed_) return;
  // The flags are set before the hooks are called, so a hook that leads back here does not run
  // twice. awake may switch the behaviour off, so its state is read again before onEnable.
  b->awoken_ = true;
  b->awake();
  if (b->isActiveAndEnabled() && !b->enableCalled_) {
    b->enableCalled_ = true;
    b->onEnable();
  }
}

void Engine::buildBatch(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  // Batches nest: a template instantiated by a scene builder wakes with the scene, when the
  // outermost build has finished.
  if (--buildDepth_ > 0) return;
  std::vector<Behaviour*> waking;
  // The list is taken away first, because an awake hook may instantiate a template and start a
  // batch of its own. Behaviours on inactive objects are dropped here and wake when they are
  // shown.
  waking.swap(pendingWake_);
  for (Behaviour* b : waking) {
    if (!b->destroyed_ && b->gameObject().activeInHierarchy()) wake(b);
  }
}

void Engine::activationChanged(GameObject& object, bool nowActive) {
  auto& list = object.behaviours_;
  // Indexed, with the size read each round, because a hook may add behaviours to this same object.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i].get();
    if (b->destroyed_) continue;
    if (nowActive) {
      if (!b->awoken_) {
        if (buildDepth_ == 0) {
          wake(b);
        } else if (std::find(pendingWake_.begin(), pendingWake_.end(), b) == pendingWake_.end()) {
          // Shown while a scene or template is built: it wakes with the batch.
          pendingWake_.push_back(b);
        }
      } else if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        b->onEnable();
      }
    } else if (b->enableCalled_) {
      // enableCalled_ pairs the hooks: onDisable runs only after an onEnable, and once for each.
      b->enableCalled_ = false;
      b->onDisable();
    }
  }
}

void Engine::processDestroys() {
  // onDestroy hooks may queue more objects, so this repeats until nothing is left. The queue is
  // emptied before any hook runs, which keeps the new requests apart from this round.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject::Id> ids;
    for (GameObject* o : pendingDestroy_) ids.push_back(o->id_);
    pendingDestroy_.clear();
    for (GameObject::Id id : ids) {
      // A parent destroyed earlier in the list took this one with it.
      if (GameObject* o = objectById(id)) destroyNow(o);
    }
  }
}

void Engine::destroyNow(GameObject* object) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (auto& c : o.children_) collect(*c);
  };
  collect(*object);
  // All onDisable hooks in the subtree run before the first onDestroy, parents ahead of their
  // children, while every object is still in memory.
  for (GameObject* o : subtree) {
    for (auto& b : o->behaviours_) {
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->onDisable();
      }
    }
  }
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i].get();
      // A behaviour that never woke hears no onDestroy. destroyed_ also silences those that
      // endTogether has already ended.
      if (b->awoken_ && !b->destroyed_) b->onDestroy();
      b->destroyed_ = true;
      scheduler_.cancelOwner(b);
    }
    tweens_.cancelTarget(o->id_);
    objects_.erase(o->id_);
    if (pressedObject_ == o->id_) pressedObject_ = 0;
  }
  // A hook may have made objects under the dying ones (a dialog showing the next one):
  // they go first, or they would be freed with their parent while still registered.
  std::vector<GameObject*> late;
  for (GameObject* o : subtree) {
    for (auto& c : o->children_) {
      // The subtree's own ids were erased above, so a child still found in objects_ must be one
      // that a hook has just made.
      if (objects_.count(c->id_) != 0) late.push_back(c.get());
    }
  }
  for (GameObject* c : late) destroyNow(c);
  // Forget the behaviours before their memory goes.
  std::erase_if(behaviours_, [](const Behaviour* b) { return b->destroyed_; });
  std::erase_if(pendingWake_, [](const Behaviour* b) { return b->destroyed_; });
  auto& siblings = object->parent_->children_;
  // Removing the owning pointer frees the object and all below it; the object must not be used
  // after this.
  std::erase_if(siblings, [object](const auto& p) { return p.get() == object; });
  markChanged();
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
  if (!BINGO_CHECK(scenes_.count(name) == 0, "scene " + name + " registered twice")) return;
  scenes_[name] = std::move(builder);
}

bool Engine::hasScene(const std::string& name) const {
  return scenes_.count(name) != 0;
}

void Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::warning("Scene not found: " + name);
    return;
  }
  // Only the name is noted, and step loads the scene at its end. Of several calls in one frame,
  // the last known scene wins.
  pendingScene_ = name;
}

void Engine::endTogether(std::initializer_list<GameObject*> roots) {
  // Every behaviour under these roots hears onDisable, then onDestroy, before any object
  // is freed, so one object's hooks may still reach another's (a manager detaching from
  // a button on the HUD bar).
  std::vector<GameObject*> all;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (auto& c : o.children_) {
      all.push_back(c.get());
      collect(*c);
    }
  };
  // Collects what lies under the roots, not the roots themselves, which live on through a scene
  // change.
  for (GameObject* root : roots) collect(*root);
  for (GameObject* o : all) {
    for (std::size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i].get();
      if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->onDisable();
      }
    }
  }
  for (GameObject* o : all) {
    for (std::size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i].get();
      if (b->awoken_ && !b->destroyed_) b->onDestroy();
      b->destroyed_ = true;
      scheduler_.cancelOwner(b);
    }
  }
}

void Engine::applyPendingSceneLoad() {
  if (!pendingScene_) return;
  const std::string name = *pendingScene_;
  // Cleared before any hook or builder runs, so a loadScene made by one of them is kept for the
  // next step.
  pendingScene_.reset();
  endTogether({sceneRoot_.get()});
  for (std::size_t i = 0; i < sceneRoot_->childCount(); ++i) destroy(sceneRoot_->child(i));
  // The old scene is freed in full before the new one is built. Objects under keptRoot_ are not
  // touched.
  processDestroys();
  sceneName_ = name;
  // A press that began in the old scene must not be released on the new one.
  pressedObject_ = 0;
  const SceneBuilder builder = scenes_[name];
  buildBatch([&] { builder(*this); });
}

void Engine::registerTemplate(const std::string& path, TemplateBuilder builder) {
  if (!BINGO_CHECK(templates_.count(path) == 0, "template " + path + " registered twice")) {
    return;
  }
  templates_[path] = std::move(builder);
}

bool Engine::hasTemplate(const std::string& path) const {
  return templates_.count(path) != 0;
}

std::vector<std::string> Engine::templatePaths() const {
  std::vector<std::string> paths;
  paths.reserve(templates_.size());
  for (const auto& entry : templates_) paths.push_back(entry.first);
  return paths;
}

GameObject* Engine::instantiate(const std::string& path, GameObject* parent) {
  const auto it = templates_.find(path);
  if (it == templates_.end()) {
    Log::warning("Template not found: " + path);
    return nullptr;
  }
  const auto slash = path.rfind('/');
  // The name is the last part of the path: "ui/Dialog" gives "Dialog(Clone)".
  std::string name = (slash == std::string::npos ? path : path.substr(slash + 1)) + "(Clone)";
  GameObject* root = nullptr;
  const TemplateBuilder builder = it->second;
  // The root and everything the builder adds wake together afterwards. When this call is not
  // inside another batch, active behaviours have had awake and onEnable by the time the root is
  // returned.
  buildBatch([&] {
    root = createObject(std::move(name), parent);
    builder(*root);
  });
  return root;
}

std::unique_ptr<RepeatingTimer> Engine::createRepeatingTimer() {
  // In a headless run the timers move only when step does, so their ticks follow the simulated
  // time and not the speed of the machine.
  if (config_.headless) return std::make_unique<ManualTimerRegistry::Timer>(*manualTimers_);
  return std::make_unique<ThreadTimer>();
}

void Engine::setScreenSize(int width, int height) {
  // A size that is not positive is ignored, and the last one stays in use.
  if (width <= 0 || height <= 0) return;
  device_.width = width;
  device_.height = height;
  camera_.setScreen(width, height);
  backend_->setScreen(width, height, camera_.pixelsPerUnit());
  markChanged();
}

void Engine::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  const std::size_t n = behaviours_.size();
  // The count is taken beforehand, so behaviours that a hook adds are not told of a change they
  // never saw. The second test guards the index if the list gets shorter.
  for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->isActiveAndEnabled() && b->awoken_) b->onApplicationPause(paused);
  }
  (paused ? onPause : onResume).invoke();
}

void Engine::openUrl(const std::string& url) {
  Log::line("Opening link " + url);
  backend_->openUrl(url);
}

void Engine::step(double realDt) {
  const auto t0 = std::chrono::steady_clock::now();
  ++frames_;
  // Input and start see the frame's beginning: a behaviour that starts on the first
  // frame of a scene schedules from the moment the scene appeared.
  Input::Change change{};
  const bool pointerChanged = input_.beginFrame(change);
  // Before the touch: an overlay this frame's tap opens does not take this frame's key.
  handleBackKey();
  if (pointerChanged) handlePointer(change);
  // The size is read each round, so a behaviour made by another's start can still start in this
  // same frame.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->awoken_ && !b->started_ && !b->destroyed_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->start();
    }
  }
  realTime_ += realDt;
  // Scaling affects game time alone. At a timeScale_ of 0.5, a step of 0.02 s adds 0.01 s for
  // updates, scheduled work and tweens, while the clock, the headless timers and the audio advance
  // by the full 0.02 s.
  const double gameDt = realDt * static_cast<double>(timeScale_);
  gameTime_ += gameDt;
  clock_.setElapsed(realTime_);
  manualTimers_->advanceTo(realTime_);
  backend_->advanceAudio(realDt);
  audio_.advance(realDt);
  const std::size_t n = behaviours_.size();
  // destroy only queues, so the indexes hold. A behaviour added by an update has not started and
  // must wait for the next frame.
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && !b->destroyed_ && b->isActiveAndEnabled())
      b->update(static_cast<float>(gameDt));
  }
  scheduler_.runDue(gameTime_);
  tweens_.advance(static_cast<float>(gameDt));
  // Done last, when no loop above is still walking the behaviours. Removals come before the scene
  // load, which queues and frees the old scene itself.
  processDestroys();
  applyPendingSceneLoad();

  stats_.updateMs +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  ++stats_.updateFrames;
}

void Engine::handleBackKey() {
  if (!input_.backReleased()) return;
  BackKeyTaker* front = nullptr;
  float frontZ = 0;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.active_ || o.destroying_) return;
    for (const auto& b : o.behaviours_) {
      auto* taker = dynamic_cast<BackKeyTaker*>(b.get());
      if (taker == nullptr || !taker->enabled()) continue;
      const float z = o.worldPosition().z;
      // The smallest z is in front, and on a tie the later one in the tree wins, as in drawing.
      // With takers at z 3 and z -1, the one at -1 gets the key.
      if (front == nullptr || z <= frontZ) {
        front = taker;
        frontZ = z;
      }
    }
    for (auto& c : o.children_) visit(*c);
  };
  visit(*sceneRoot_);
  visit(*keptRoot_);
  if (front == nullptr) return;
  // The key is taken before the callback runs, and it is taken even when the front object has no
  // callback set.
  input_.takeBack();
  if (front->onBack) front->onBack();
}

void Engine::handlePointer(const Input::Change& change) {
  HitArea* hit = hitTest(change.x, change.y);
  if (change.press) {
    // An id is kept and not a pointer, because the object may be destroyed before the release; the
    // lookup below then gives null. 0 stands for no object pressed.
    pressedObject_ = hit != nullptr ? hit->gameObject().id() : 0;
    if (hit != nullptr) hit->pointerDown();
    return;
  }
  GameObject* pressed = objectById(pressedObject_);
  pressedObject_ = 0;
  if (pressed == nullptr) return;
  // The release goes to the object that was pressed, even if the pointer has left it; the argument
  // tells whether it is still the front one under the pointer.
  if (auto* area = pressed->getComponent<HitArea>()) area->pointerUp(area == hit);
}

HitArea* Engine::hitTest(float px, float py) const {
  const Vec3 world = camera_.screenToWorld(px, py);
  HitArea* best = nullptr;
  float bestZ = 0;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // Skips the same subtrees as the draw list does, so an object that is not drawn because it is
    // inactive or dying cannot be hit.
    if (!o.active_ || o.destroying_) return;
    for (const auto& b : o.behaviours_) {
      auto* area = dynamic_cast<HitArea*>(b.get());
      if (area == nullptr || !area->enabled()) continue;
      if (!area->contains(world)) continue;
      const float z = o.worldPosition().z;
      // Later in the tree is drawn later: it wins a tie.
      if (best == nullptr || z <= bestZ) {
        best = area;
        bestZ = z;
      }
    }
    for (auto& c : o.children_) visit(*c);
  };
  visit(*sceneRoot_);
  visit(*keptRoot_);
  return best;
}

bool Engine::screenshot(const std::filesystem::path& file) {
  // Builds its own list from the current state, so it does not need a render beforehand.
  const auto items = buildDrawList();
  return backend_->screenshot(items, kClearColor, file);
}

void Engine::render() {
  const auto t0 = std::chrono::steady_clock::now();
  const auto items = buildDrawList();
  backend_->present(items, kClearColor);
  renderedVersion_ = version_;
  stats_.renderMs +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  ++stats_.renderFrames;
}

}  // namespace bingo::platform
