/*
 * Builds the shared parts of a dialog from sprites, labels and buttons, in world units relative to
 * their parent. buildDialogFrame places the root off screen and hangs the panel, ribbon and close
 * button on it; buildButton makes one pill button under a given parent. Neither attaches a click
 * handler, so the caller wires the buttons it gets back.
 */
#include "dialogs/DialogKit.h"

#include <algorithm>

#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::dialogs {
namespace {
using platform::Color;
using platform::FontFace;
using platform::Vec3;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;
constexpr Color kTitleFill = palette::kCardCream;
constexpr float kRibbonWidth = 5.0f;
constexpr float kRibbonHeight = 1.1f;
// Touch areas, larger than the pictures: at the dialogs' scale of 0.8 they are 48 dp on
// the phones.
constexpr float kCloseTouch = 1.5f;
constexpr float kPillWidth = 2.8f;
constexpr float kPillTouchHeight = 1.5f;

const char* pillSprite(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Green:
      return "dialogs/button_green";
    case ButtonStyle::Blue:
      return "dialogs/button_blue";
    case ButtonStyle::Red:
      return "dialogs/button_red";
  }
  // Reached only by a value outside the three enumerators, which then gets the green picture.
  return "dialogs/button_green";
}
}  // namespace

DialogFrame buildDialogFrame(platform::Engine& engine, platform::GameObject* root,
                             const std::string& title, float width, float height) {
  DialogFrame frame;
  root->setLocalPosition(kDialogStartPosition);

  frame.panel = kit::sprite(engine, root, "panel", "dialogs/panel", {0, 0, 0});
  frame.panel->setSize(width, height);

  // The ribbon straddles the panel's top edge; its folded ends take no text.
  const float ribbonWidth = std::min(kRibbonWidth, width * 0.8f);
  // The root is the panel's centre, so half the height is its top edge. The ribbon takes 80% of
  // the panel up to its cap of 5: a panel 5 wide gets a ribbon of 4 and a title of at most 2.7,
  // while one 8 wide gets 5 and 3.7.
  const float top = height / 2;
  frame.ribbon = kit::sprite(engine, root, "ribbon", "dialogs/ribbon", {0, top - 0.05f, -0.01f});
  frame.ribbon->setSize(ribbonWidth, kRibbonHeight);
  frame.title = kit::label(engine, &frame.ribbon->gameObject(), "title", title, {0, 0.06f, -0.01f},
                           0.55f, kTitleFill, FontFace::Display);
  frame.title->setOutline(kOutline, 0.06f);
  frame.title->setMaxWidth(ribbonWidth - 1.3f);

  // Its depth of -0.03 keeps it apart from the ribbon at -0.01 and the title at -0.02 in all.
  auto* close = kit::sprite(engine, root, "closeButton", "dialogs/closeButton",
                            {width / 2 - 0.3f, top - 0.3f, -0.03f});
  frame.closeButton = close->gameObject().addComponent<platform::Button>(kCloseTouch, kCloseTouch);
  return frame;
}

platform::Button* buildButton(platform::Engine& engine, platform::GameObject* parent,
                              const std::string& name, const std::string& text, Vec3 pos,
                              ButtonStyle style) {
  // The name goes on the pill's own object, which also carries the Button; the text is a child of
  // it.
  auto* pill = kit::sprite(engine, parent, name, pillSprite(style), pos);
  auto* button = pill->gameObject().addComponent<platform::Button>(kPillWidth, kPillTouchHeight);
  // A little above the centre: the pill's shadow sits under it.
  auto* label = kit::label(engine, &pill->gameObject(), "label", text, {0, 0.04f, -0.01f}, 0.46f,
                           Color::white(), FontFace::Display);
  label->setOutline(kOutline, 0.05f);
  label->setMaxWidth(kPillWidth - 0.5f);
  return button;
}

}  // namespace bingo::dialogs
