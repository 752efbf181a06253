// What a round costs headless: one gameplay frame of a full room (four cards, sixty
// rivals), and a whole round played from the scene's load to card selection.
#include <benchmark/benchmark.h>

#include <memory>

#include "clips/ClipTemplates.h"
#include "data/GameDataController.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/SceneKit.h"
#include "rewards/RewardObj.h"
#include "round/BingoRules.h"
#include "round/BingoTableController.h"
#include "round/GameplayScene.h"
#include "round/RoundTemplates.h"
#include "round/TicketController.h"
#include "sound/AudioManager.h"

namespace {
using bingo::platform::Engine;
namespace round = bingo::round;

constexpr double kFrame = 1.0 / 60.0;

// The game as the app wires it, in the lobby's place, with the ledger of a 4-card round.
std::unique_ptr<Engine> game(std::uint64_t seed) {
  bingo::platform::Log::setEchoToStderr(false);
  bingo::platform::EngineConfig config;
  config.seed = seed;
  auto engine =
      std::make_unique<Engine>(config, bingo::platform::makeHeadlessBackend(BINGO_BENCH_ASSETS));
  bingo::clips::registerClipTemplates(*engine);
  bingo::dialogs::registerDialogTemplates(*engine);
  bingo::rewards::registerRewardTemplates(*engine);
  round::registerRoundTemplates(*engine);
  round::registerGameplayScene(*engine);
  engine->hooks().isRoundRunning = round::isRoundRunning;
  engine->registerScene("SelectCardsScene",
                        [](Engine& e) { bingo::platform::kit::object(e, nullptr, "selectCards"); });
  engine->createObject("GameDataController")->addComponent<bingo::data::GameDataController>();
  engine->createObject("AudioManager")->addComponent<bingo::sound::AudioManager>();
  engine->createObject("DialogsController")->addComponent<bingo::dialogs::DialogsController>();
  engine->step(kFrame);
  auto* data = bingo::data::GameDataController::instance();
  data->themeMultiplier = 2;
  data->ticketsCountToPlay = 4;
  data->setTotalGamesCount(10);
  return engine;
}

void startRound(Engine& engine) {
  engine.loadScene("GameplayScene");
  engine.applyPendingSceneLoad();
  engine.step(kFrame);
}

// A seed whose round seats the most rivals the director ever draws.
std::unique_ptr<Engine> fullRoom() {
  for (std::uint64_t seed = 1; seed < 1000; ++seed) {
    auto engine = game(seed);
    startRound(*engine);
    if (round::BingoTableController::instance()->botsCount == 60) return engine;
  }
  return nullptr;
}

void BM_GameplayFrame(benchmark::State& state) {
  auto engine = fullRoom();
  if (!engine) {
    state.SkipWithError("no seed gives sixty rivals");
    return;
  }
  // 0: just after set-up (announcements, every rival waiting); 1: balls being called.
  const double at = state.range(0) == 0 ? 1.0 : 30.0;
  while (engine->gameTime() < at) engine->step(kFrame);
  for (auto _ : state) engine->step(kFrame);
  double rivals = 0;
  for (auto id : round::BingoTableController::instance()->r2d2List) {
    if (engine->objectById(id) != nullptr) rivals += 1;
  }
  state.counters["rivals"] = rivals;
}
BENCHMARK(BM_GameplayFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The player daubs every called number at once and claims each complete card.
void playerFrame() {
  auto* table = round::BingoTableController::instance();
  if (table == nullptr) return;
  table->checkForSelectedNumbers();
  for (round::TicketController* card : table->ticketsList) {
    if (!card->isDisabled && round::firstCompletePattern(card->countingCells())) {
      card->checkForBingo();
    }
  }
}

void BM_WholeRound(benchmark::State& state) {
  std::uint64_t seed = 1;
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = game(seed++);
    state.ResumeTiming();
    startRound(*engine);
    // A round is over in a few minutes of game time; the cap only guards a hang.
    for (int i = 0; i < 60 * 60 * 10 && engine->sceneName() != "SelectCardsScene"; ++i) {
      engine->step(kFrame);
      playerFrame();
      frames += 1;
    }
    if (engine->sceneName() != "SelectCardsScene") state.SkipWithError("the round never ended");
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
