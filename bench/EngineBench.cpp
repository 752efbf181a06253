// What one frame of the engine costs with a busy scene: many sprites and labels, running
// tweens and scheduled callbacks (as a round with four cards and sixty rivals has).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace {
using namespace bingo::platform;

// Puts both kinds of per-frame work on an object: an update call and a repeating callback. The
// callback writes through this, so it must not outlive the component.
class Ticker : public Behaviour {
 public:
  int ticks = 0;

 protected:
  void start() override {
    invokeRepeating("tick", 0.1f, 0.25f, [this] { ++ticks; });
  }
  void update(float dt) override { angle_ += dt; }

 private:
  float angle_ = 0;
};

// The engine comes back with its scene loaded and one step already run, so callers time running
// frames and not the set-up. An argument of 100 gives 100 sprites, 100 child labels, 100 Tickers
// and 25 tweens.
std::unique_ptr<Engine> busyEngine(int objects) {
  EngineConfig config;
  config.seed = 1;
  auto engine = std::make_unique<Engine>(config, makeHeadlessBackend(BINGO_BENCH_ASSETS));
  engine->registerScene("busy", [objects](Engine& e) {
    GameObject* root = kit::object(e, nullptr, "root");
    for (int i = 0; i < objects; ++i) {
      // Rows of 25, 0.3 apart: i = 27 is column 2 of row 1, so it lands at x = -3.0, y = -2.7.
      const float x = static_cast<float>(i % 25) * 0.3f - 3.6f;
      const float y = static_cast<float>(i / 25) * 0.3f - 3.0f;
      auto* s = kit::sprite(e, root, "cell", "balls/ball_1", {x, y, 0}, 0.2f);
      kit::label(e, &s->gameObject(), "number", std::to_string(i % 75 + 1), {0, 0, -0.01f}, 0.5f,
                 Color::black());
      s->gameObject().addComponent<Ticker>();
      if (i % 4 == 0) {
        e.tweens().scaleLocal(s->gameObject(), {0.25f, 0.25f, 1}, 0.5f).setLoopPingPong();
      }
    }
  });
  engine->loadScene("busy");
  engine->applyPendingSceneLoad();
  engine->step(1.0 / 60.0);
  return engine;
}

void BM_FrameStep(benchmark::State& state) {
  auto engine = busyEngine(static_cast<int>(state.range(0)));
  for (auto _ : state) engine->step(1.0 / 60.0);
  // Counts objects, not frames, so the reported rate can be compared between the two sizes: 1000
  // frames of 500 objects are 500,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStep)->Arg(100)->Arg(500);

void BM_DrawList(benchmark::State& state) {
  auto engine = busyEngine(static_cast<int>(state.range(0)));
  // The engine is not stepped here, so the list is built again from the same scene state;
  // DoNotOptimize keeps the compiler from dropping the unused result.
  for (auto _ : state) benchmark::DoNotOptimize(engine->buildDrawList());
}
BENCHMARK(BM_DrawList)->Arg(100)->Arg(500);

// One frame of a scene with 2,000 objects (1,000 sprites, each with a label), 500 running
// tweens and 200 repeating scheduled callbacks.
void BM_BusyFrame(benchmark::State& state) {
  EngineConfig config;
  config.seed = 1;
  Engine engine(config, makeHeadlessBackend(BINGO_BENCH_ASSETS));
  engine.registerScene("busy", [](Engine& e) {
    GameObject* root = kit::object(e, nullptr, "root");
    for (int i = 0; i < 1000; ++i) {
      const float x = static_cast<float>(i % 40) * 0.2f - 4.0f;
      const float y = static_cast<float>(i / 40) * 0.2f - 2.5f;
      auto* s = kit::sprite(e, root, "cell", "balls/ball_1", {x, y, 0}, 0.1f);
      kit::label(e, &s->gameObject(), "number", std::to_string(i % 75 + 1), {0, 0, -0.01f}, 0.5f,
                 Color::black());
      // The loads overlap: objects 0 to 199 have a Ticker and a tween, 200 to 499 a tween only,
      // and the rest just their sprite and label.
      if (i < 200) s->gameObject().addComponent<Ticker>();
      if (i < 500) {
        // The ping-pong loop keeps the tween going between y and y + 0.1, so the load does not
        // fade during a long run.
        e.tweens().moveLocal(s->gameObject(), {x, y + 0.1f, 0}, 0.7f).setLoopPingPong();
      }
    }
  });
  engine.loadScene("busy");
  engine.applyPendingSceneLoad();
  engine.step(1.0 / 60.0);
  for (auto _ : state) engine.step(1.0 / 60.0);
  state.counters["objects"] = static_cast<double>(engine.objectCount());
  state.counters["tweens"] = static_cast<double>(engine.tweens().count());
}
BENCHMARK(BM_BusyFrame);

void BM_Screenshot(benchmark::State& state) {
  auto engine = busyEngine(100);
  const auto file = std::filesystem::temp_directory_path() / "bingo-bench.png";
  // Rewrites the same file on each pass; the count is fixed at five.
  for (auto _ : state) engine->screenshot(file);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
