#pragma once

namespace bingo::platform {
class Engine;
}  // namespace bingo::platform

namespace bingo::dialogs {

// The shop, settings, exit and notice dialogs' templates with their behaviours; called
// once at start-up.
void registerDialogScreens(platform::Engine& engine);

}  // namespace bingo::dialogs
