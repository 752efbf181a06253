#pragma once

namespace bingo::platform {
class Engine;
}  // namespace bingo::platform

namespace bingo::dialogs {

inline constexpr const char* kModalTemplate = "Prefabs/Dialogs/modal";

// The templates this folder owns (the modal backdrop); called once at start-up.
void registerDialogTemplates(platform::Engine& engine);

}  // namespace bingo::dialogs
