#pragma once

#include <array>

namespace bingo::platform {
class Engine;
class GameObject;
}  // namespace bingo::platform

namespace bingo::lobby {

class MainMenuController;

inline constexpr const char* kMenuItemTemplate = "Prefabs/mainMenu/menuItem";
inline constexpr const char* kLockedDialogTemplate = "Prefabs/Dialogs/lockedDialog";

inline constexpr std::array kRoomMapTemplates{kMenuItemTemplate, kLockedDialogTemplate};

// The room button and the lock message with its opener; called once at start-up.
void registerRoomMapTemplates(platform::Engine& engine);

// The lobby's room strip under `parent` (the scene's top level when null): the map
// object with its controller, the swipe band and the two arrows. The rooms themselves
// are added when the controller starts. Makes the menu reader if the run has none yet.
MainMenuController* buildRoomMap(platform::Engine& engine, platform::GameObject* parent);

}  // namespace bingo::lobby
