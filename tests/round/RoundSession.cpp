/*
 * Builds a headless game in a temporary data directory, brings it into a round and gives tests
 * handles on time, touches, ball calls and sounds. The constructor wires the libraries, creates
 * the controllers, writes the setup into the game data and then loads the gameplay scene. After
 * that, time moves when a method steps the engine, as the frame, advance and tap helpers do;
 * calling balls takes no time. The controller accessors dereference static instances, so they need
 * the scene this constructor loads.
 */
#include "RoundSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <system_error>

#include "app/GameWiring.h"
#include "clips/ClipTemplates.h"
#include "data/GameDataController.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "platform/Button.h"
#include "platform/HeadlessBackend.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RewardedVideo.h"
#include "platform/SceneKit.h"
#include "rewards/RewardObj.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/GameplayScene.h"
#include "round/RoundTemplates.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"
#include "services/ServiceStandIns.h"
#include "sound/AudioManager.h"

namespace bingo::round::testing {
namespace {
using platform::Engine;
using platform::GameObject;

// Two random draws go into the name so that test processes running side by side do not share saved
// data.
std::filesystem::path freshDataDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("bingo-round-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

RoundSession::RoundSession(const RoundSetup& setup) : dataDir_(freshDataDir()) {
  platform::Log::setEchoToStderr(false);
  platform::EngineConfig config;
  config.seed = setup.seed;
  config.assetDir = BINGO_TEST_ASSETS;
  config.dataDir = dataDir_;
  config.device = setup.device;
  engine_ = std::make_unique<Engine>(config, platform::makeHeadlessBackend(config.assetDir));
  Engine& e = *engine_;
  // The round's libraries as the app wires them, without the lobby's scenes.
  app::plugHooks(e);
  clips::registerClipTemplates(e);
  dialogs::registerDialogTemplates(e);
  rewards::registerRewardTemplates(e);
  registerRoundTemplates(e);
  registerGameplayScene(e);
  // Registers a scene with one marker object, which roots("selectCards") can find, unless the
  // calls above already registered that name.
  if (!e.hasScene("SelectCardsScene")) {
    e.registerScene("SelectCardsScene",
                    [](Engine& s) { platform::kit::object(s, nullptr, "selectCards"); });
  }
  // The video object must exist before the services start, as they are handed a reference to it.
  if (setup.videos) {
    video_ = std::make_unique<platform::RewardedVideo>(e, *setup.videos);
    services::startServices(e, *video_, platform::StoreMode::Off);
  }
  e.createObject("GameDataController")->addComponent<data::GameDataController>();
  e.createObject("AudioManager")->addComponent<sound::AudioManager>();
  e.createObject("DialogsController")->addComponent<dialogs::DialogsController>();
  e.step(kFrame);

  auto& gdc = data();
  // The flag is raised here but not lowered: with seenAsCrop false, the value from the
  // controllers' first frame stands.
  if (setup.seenAsCrop) gdc.isCropUI = true;
  gdc.themeMultiplier = setup.multiplier;
  gdc.ticketsCountToPlay = setup.cards;
  gdc.setTotalGamesCount(setup.totalGames);
  gdc.setTotalBingos(setup.totalBingos);

  e.loadScene("GameplayScene");
  // Applies the load without a step, so setUpAt_ is read before the set-up frame and sinceSetUp()
  // counts that frame too.
  e.applyPendingSceneLoad();
  setUpAt_ = e.gameTime();
  e.step(kFrame);  // the director's set-up runs at the start of this frame
  // Clearing the list as well makes rivalsLeft() return 0; the extra frame lets the destruction
  // take effect.
  if (!setup.rivals) {
    for (GameObject::Id id : table().r2d2List) e.destroy(e.objectById(id));
    table().r2d2List.clear();
    e.step(kFrame);
  }
  (void)takeSounds();
}

// Members would be destroyed in reverse order, video_ first, while the engine's services may still
// refer to it. The explicit resets turn that round, and the directory goes last, when the engine
// no longer uses it.
RoundSession::~RoundSession() {
  engine_.reset();
  video_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

data::GameDataController& RoundSession::data() const {
  return *data::GameDataController::instance();
}
BingoTableController& RoundSession::table() const {
  return *BingoTableController::instance();
}
BingoBallsController& RoundSession::balls() const {
  return *BingoBallsController::instance();
}
// An index past the dealt cards throws from at() instead of reading outside the list.
TicketController& RoundSession::card(std::size_t index) const {
  return *table().ticketsList.at(index);
}
TicketTile& RoundSession::cell(std::size_t cellIndex, std::size_t cardIndex) const {
  return *card(cardIndex).tilesList.at(cellIndex);
}

void RoundSession::frames(int count) {
  for (int i = 0; i < count; ++i) engine_->step(kFrame);
}

// Rounds to the nearest whole frame, so 0.2 s is 12 frames even if the division gives 11.999.
void RoundSession::advance(double seconds) {
  frames(static_cast<int>(std::lround(seconds / kFrame)));
}

// Half a frame of tolerance absorbs rounding in the summed time. For 4.7 s the loop ends at frame
// 282, not 283; a time already reached steps nothing.
void RoundSession::advanceTo(double seconds) {
  while (sinceSetUp() < seconds - kFrame / 2) engine_->step(kFrame);
}

bool RoundSession::reachable(const GameObject& target) {
  float px = 0;
  float py = 0;
  engine_->camera().worldToScreen(target.worldPosition(), px, py);
  const platform::HitArea* hit = engine_->hitTest(px, py);
  return hit != nullptr && &hit->gameObject() == &target;
}

// The failure is not fatal, so the touch is still sent and lands on whatever is there. The release
// reuses the press point even if the object moved in between.
void RoundSession::tap(const GameObject& target) {
  float px = 0;
  float py = 0;
  engine_->camera().worldToScreen(target.worldPosition(), px, py);
  const platform::HitArea* hit = engine_->hitTest(px, py);
  if (hit == nullptr || &hit->gameObject() != &target) {
    ADD_FAILURE() << "a tap on " << target.name() << " would land on "
                  << (hit != nullptr ? hit->gameObject().name() : std::string("nothing"));
  }
  engine_->input().queuePress(px, py);
  engine_->step(kFrame);
  engine_->input().queueRelease(px, py);
  engine_->step(kFrame);
}

void RoundSession::tapCell(std::size_t cellIndex, std::size_t cardIndex) {
  tap(cell(cellIndex, cardIndex).button->gameObject());
}

void RoundSession::claim(std::size_t cardIndex) {
  tap(card(cardIndex).bingoButton->gameObject());
}

void RoundSession::callBall() {
  balls().selectNumber();
}

// A number already called costs no ball. The loop gives up with one free ball left, and no frame
// passes between calls.
bool RoundSession::callUntilCalled(int number) {
  while (!balls().checkForSelectedNumber(number)) {
    if (balls().getFreeBallsCount() <= 1) return false;
    callBall();
  }
  return true;
}

// Taking the list empties it in the engine, so a second call returns just the newer sounds.
std::vector<std::string> RoundSession::takeSounds() {
  std::vector<std::string> paths;
  for (auto& [path, at] : engine_->audio().takePlayed()) paths.push_back(path);
  return paths;
}

std::vector<std::string> RoundSession::soundsAfterSpeech() {
  // The longest ball voice (nickname, letter, number) and a line after it.
  advance(5.0);
  return takeSounds();
}

std::vector<GameObject*> RoundSession::roots(const std::string& name) const {
  std::vector<GameObject*> found;
  for (GameObject* root : engine_->roots()) {
    if (root->name() == name && !root->isDestroying()) found.push_back(root);
  }
  return found;
}

// Looks rivals up by id, because a destroyed one may still be listed; its lookup then gives null.
std::size_t RoundSession::rivalsLeft() const {
  std::size_t alive = 0;
  for (GameObject::Id id : table().r2d2List) {
    if (const GameObject* rival = engine_->objectById(id); rival && !rival->isDestroying()) ++alive;
  }
  return alive;
}

// Depth first: an object's own label comes before those of its children, which follow in child
// order.
std::vector<std::string> textsUnder(const GameObject& object) {
  std::vector<std::string> texts;
  if (const auto* label = object.getComponent<platform::Label>()) texts.push_back(label->text());
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    for (std::string& t : textsUnder(*object.child(i))) texts.push_back(std::move(t));
  }
  return texts;
}

}  // namespace bingo::round::testing
