#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Hooks.h"
#include "platform/Input.h"
#include "platform/LocalClock.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/RepeatingTimer.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "platform/Tweens.h"

namespace bingo::platform {

class Behaviour;
class HitArea;
class ManualTimerRegistry;

struct EngineConfig {
  bool headless = true;
  DeviceInfo device;
  std::filesystem::path dataDir;   // empty: prefs in memory, no log file (tests)
  std::filesystem::path assetDir;  // empty: the default asset folder
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;  // the device's local time at start
};

// Builds the objects of a scene or of a template's instance.
using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<void(GameObject& root)>;

// The small engine: the object tree and the behaviours' lifecycle, scenes, templates,
// time (game and real), the scheduler and tweens, input, and the services. One engine
// is alive at a time (Engine::current()).
class Engine {
 public:
  Engine(EngineConfig config, std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine& current();
  [[nodiscard]] const EngineConfig& config() const { return config_; }

  // Objects. A new top-level object belongs to the loaded scene.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Removed at the end of the frame, with its children.
  void destroy(GameObject* object);
  // Moves a top-level object to the kept root: it survives scene changes.
  void dontDestroyOnLoad(GameObject* object);
  [[nodiscard]] GameObject* objectById(GameObject::Id id) const;
  // The loaded scene's top-level objects, then the kept ones.
  [[nodiscard]] std::vector<GameObject*> roots() const;
  [[nodiscard]] std::size_t objectCount() const { return objects_.size(); }
  [[nodiscard]] std::size_t behaviourCount() const;

  // Scenes by name; a load takes effect at the end of the frame.
  void registerScene(const std::string& name, SceneBuilder builder);
  [[nodiscard]] bool hasScene(const std::string& name) const;
  void loadScene(const std::string& name);
  [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
  // Carries out a requested scene load now (the frame end does it otherwise).
  void applyPendingSceneLoad();

  // Templates by resource path; instances are named "<last path part>(Clone)".
  void registerTemplate(const std::string& path, TemplateBuilder builder);
  [[nodiscard]] bool hasTemplate(const std::string& path) const;
  [[nodiscard]] std::vector<std::string> templatePaths() const;
  GameObject* instantiate(const std::string& path, GameObject* parent = nullptr);
  // Runs a builder so that every behaviour it adds wakes only after the whole tree
  // exists (scene builders and templates use it).
  void buildBatch(const std::function<void()>& build);

  // Time.
  [[nodiscard]] double gameTime() const { return gameTime_; }
  [[nodiscard]] double realTime() const { return realTime_; }
  [[nodiscard]] float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  [[nodiscard]] std::uint64_t frameCount() const { return frames_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] TweenManager& tweens() { return tweens_; }
  // A 1-second style timer: on a worker thread in a window, on virtual real time headless.
  [[nodiscard]] std::unique_ptr<RepeatingTimer> createRepeatingTimer();

  // Services.
  [[nodiscard]] Backend& backend() { return *backend_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] PreferenceStore& prefs() { return *prefs_; }
  [[nodiscard]] const Resources& resources() const { return resources_; }
  [[nodiscard]] Camera& camera() { return camera_; }
  // What the game's lower libraries ask the higher ones (see Hooks).
  [[nodiscard]] Hooks& hooks() { return hooks_; }
  // State a game library keeps for this engine (a registry of its own), made on first
  // use and freed with the engine, so every test's engine starts without it.
  template <class T>
  [[nodiscard]] T& extension() {
    std::shared_ptr<void>& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Audio& audio() { return audio_; }
  [[nodiscard]] LocalClock& clock() { return clock_; }
  [[nodiscard]] const DeviceInfo& device() const { return device_; }
  [[nodiscard]] const std::filesystem::path& dataDir() const { return config_.dataDir; }
  [[nodiscard]] bool headless() const { return config_.headless; }
  // The window was resized (no --device given): the screen follows it.
  void setScreenSize(int width, int height);

  // Application.
  void setPaused(bool paused);
  [[nodiscard]] bool paused() const { return paused_; }
  Event onPause;
  Event onResume;
  void quit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }
  void openUrl(const std::string& url);
  void keepScreenAwake(bool on) { backend_->keepAwake(on); }

  // One frame: input and start at the frame's beginning, then time moves on by realDt
  // (game time by realDt x time scale), update, scheduled callbacks, tweens, and last
  // the removals and the scene change requested during the frame.
  void step(double realDt);
  [[nodiscard]] std::vector<DrawItem> buildDrawList();
  void render();
  // Something visible changed since the last render.
  [[nodiscard]] bool needsRender() const {
    return renderedVersion_ != version_ || tweens_.count() > 0;
  }
  void markChanged() { ++version_; }
  bool screenshot(const std::filesystem::path& file);
  static constexpr Color kClearColor = Color::hex(0x2b1f5c);

  // Front-most hit area under a screen point (smallest world z), or nullptr.
  [[nodiscard]] HitArea* hitTest(float px, float py) const;

  struct FrameStats {
    double updateMs = 0;
    double renderMs = 0;
    std::uint64_t updateFrames = 0;
    std::uint64_t renderFrames = 0;
    std::size_t drawCalls = 0;
    std::size_t sprites = 0;
  };
  // Means since the last call reset.
  [[nodiscard]] FrameStats& frameStats() { return stats_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  void registerBehaviour(Behaviour* b);
  void wake(Behaviour* b);
  void activationChanged(GameObject& object, bool nowActive);
  void processDestroys();
  void destroyNow(GameObject* object);
  // Disables and destroys every behaviour under the roots before anything is freed.
  void endTogether(std::initializer_list<GameObject*> roots);
  void handlePointer(const Input::Change& change);
  void handleBackKey();
  void collectDrawItems(GameObject& object, std::vector<std::pair<float, DrawItem>>& out,
                        std::size_t& order) const;

  EngineConfig config_;
  // Declared first, freed last: behaviours may still ask them while they are destroyed.
  Hooks hooks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
  std::unique_ptr<Backend> backend_;
  DeviceInfo device_;
  Resources resources_;
  Random random_;
  std::unique_ptr<PreferenceStore> prefs_;
  Camera camera_;
  Input input_;
  Audio audio_;
  LocalClock clock_;
  Scheduler scheduler_;
  TweenManager tweens_;
  std::unique_ptr<ManualTimerRegistry> manualTimers_;

  std::unique_ptr<GameObject> sceneRoot_;
  std::unique_ptr<GameObject> keptRoot_;
  std::unordered_map<GameObject::Id, GameObject*> objects_;
  GameObject::Id nextId_ = 1;
  std::vector<Behaviour*> behaviours_;  // creation order; nulls compacted at frame end
  std::vector<Behaviour*> pendingWake_;
  int buildDepth_ = 0;
  std::vector<GameObject*> pendingDestroy_;

  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, TemplateBuilder> templates_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;

  double gameTime_ = 0;
  double realTime_ = 0;
  float timeScale_ = 1;
  std::uint64_t frames_ = 0;
  std::uint64_t version_ = 1;
  std::uint64_t renderedVersion_ = 0;
  GameObject::Id pressedObject_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  FrameStats stats_;
};

}  // namespace bingo::platform
