/*
 * Joins the game's libraries to the engine. wireGame fills the hooks first, then has each library
 * register its templates, dialogs, services and scenes. The singletons are not created during that
 * pass: their creation function is handed to the scene registration as a callback. Hooks let code
 * call into another library through the engine without depending on it directly.
 */
#include "app/GameWiring.h"

#include "clips/ClipTemplates.h"
#include "data/GameDataController.h"
#include "data/ProgressDataParser.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogsController.h"
#include "dialogs/screens/DialogScreens.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuParser.h"
#include "lobby/MainMenuUIController.h"
#include "lobby/RoomMapTemplates.h"
#include "lobby/Scenes.h"
#include "lobby/SelectCardsSceneManager.h"
#include "platform/Engine.h"
#include "rewards/GotRewarded.h"
#include "rewards/RewardObj.h"
#include "round/GameplayScene.h"
#include "round/RoundTemplates.h"
#include "services/BingoNotificationManager.h"
#include "services/ServiceStandIns.h"
#include "services/Velmora.h"
#include "sound/AudioManager.h"

namespace bingo::app {

// The profile comes first and the two parsers after it, because they fill it; keep that order when
// adding a singleton.
void createSingletons(platform::Engine& engine) {
  engine.createObject("GameDataController")->addComponent<data::GameDataController>();
  engine.createObject("AudioManager")->addComponent<sound::AudioManager>();
  engine.createObject("DialogsController")->addComponent<dialogs::DialogsController>();
  engine.createObject("ProgressDataParser")->addComponent<data::ProgressDataParser>();
  engine.createObject("MainMenuParser")->addComponent<lobby::MainMenuParser>();
  engine.createObject("BingoNotificationManager")
      ->addComponent<services::BingoNotificationManager>();
}

void plugHooks(platform::Engine& engine) {
  platform::Hooks& hooks = engine.hooks();
  hooks.isRoundRunning = round::isRoundRunning;
  hooks.isUnlockedOnLevel = lobby::MainMenuController::isUnlockedOnLevel;
  hooks.isVideoAvailable = services::Velmora::isVideoReady;
  // Each call instantiates a new round-over dialog; the hook itself keeps no pointer to it.
  hooks.makeRoundResults = [&engine] {
    return engine.instantiate(round::kRoundOverDialogTemplate);
  };
  // Finds the HUD sprite for a reward kind, using the same numbers as Glow::createGlow: 3 gives
  // the energy sprite. Kind 5, like any number outside 1 to 4, gives the experience sprite. The
  // result is null while no HUD exists, so callers must check it.
  hooks.hudIcon = [](int kind) -> platform::GameObject* {
    auto* hud = lobby::MainMenuUIController::instance();
    if (hud == nullptr) return nullptr;
    switch (kind) {
      case 1:
        return hud->coinSprite;
      case 2:
        return hud->ticketSprite;
      case 3:
        return hud->energySprite;
      case 4:
        return hud->keySprite;
      default:
        return hud->expSprite;
    }
  };
  // Does nothing when the card selection manager does not exist.
  hooks.showSelectCards = [] {
    if (auto* manager = lobby::SelectCardsSceneManager::instance()) manager->showSelectCards();
  };
  // NOTE: objectiveProgress stays empty until the objectives store is built: the round's
  // progress goes nowhere.
}

void wireGame(platform::Engine& engine, platform::RewardedVideo& video,
              platform::StoreMode storeMode) {
  plugHooks(engine);
  clips::registerClipTemplates(engine);
  dialogs::registerDialogTemplates(engine);
  rewards::registerRewardTemplates(engine);
  rewards::registerRewardDialogs(engine);
  // The services SDK and store stand-ins, the bridge and the store module.
  services::startServices(engine, video, storeMode);
  dialogs::registerDialogScreens(engine);
  lobby::registerRoomMapTemplates(engine);
  // Passes the function itself, so the lobby's scene code decides when the singletons are made.
  lobby::registerScenes(engine, createSingletons);
  round::registerRoundTemplates(engine);
  round::registerGameplayScene(engine);
}

}  // namespace bingo::app
