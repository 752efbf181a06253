#pragma once

#include <string>

#include "platform/Math.h"

namespace bingo::platform {
class Button;
class Engine;
class GameObject;
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Where every dialog template starts: off to the right, at the dialogs' depth, so the
// show animation slides it in.
inline constexpr platform::Vec3 kDialogStartPosition{15.0f, 0.0f, -7.0f};

struct DialogFrame {
  platform::Sprite* panel = nullptr;
  platform::Sprite* ribbon = nullptr;
  platform::Label* title = nullptr;
  platform::Button* closeButton = nullptr;  // on the child object "closeButton"
};

// The panel, the title ribbon and the round close button top-right of a dialog of
// width x height world units (before the dialog's own scale). Also puts the root at
// kDialogStartPosition. The caller adds BaseDialog and hands it the close button.
DialogFrame buildDialogFrame(platform::Engine& engine, platform::GameObject* root,
                             const std::string& title, float width, float height);

enum class ButtonStyle { Green, Blue, Red };

// A pill button with its label; the object bears `name` so scripts can tap it.
platform::Button* buildButton(platform::Engine& engine, platform::GameObject* parent,
                              const std::string& name, const std::string& text, platform::Vec3 pos,
                              ButtonStyle style);

}  // namespace bingo::dialogs
