#pragma once

namespace bingo::platform {
class Engine;
class GameObject;
}  // namespace bingo::platform

namespace bingo::lobby {

class MainMenuController;

// The room button "Prefabs/mainMenu/menuItem" and the lock message
// "Prefabs/Dialogs/lockedDialog"; called once at start-up.
void registerRoomMapTemplates(platform::Engine& engine);

// The lobby's room strip under `parent` (the scene's top level when null): the map
// object with its controller, the swipe band and the two arrows. The rooms themselves
// are added when the controller starts. Makes the menu reader (and the templates) if
// the run has none yet.
MainMenuController* buildRoomMap(platform::Engine& engine, platform::GameObject* parent);

}  // namespace bingo::lobby
