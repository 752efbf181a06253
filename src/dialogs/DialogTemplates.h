#pragma once

#include <array>

namespace bingo::platform {
class Engine;
}  // namespace bingo::platform

namespace bingo::dialogs {

inline constexpr const char* kModalTemplate = "Prefabs/Dialogs/modal";

inline constexpr std::array kDialogTemplates{kModalTemplate};

// The templates this folder owns (the modal backdrop); called once at start-up.
void registerDialogTemplates(platform::Engine& engine);

}  // namespace bingo::dialogs
