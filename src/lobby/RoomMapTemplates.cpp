#include "lobby/RoomMapTemplates.h"

#include <algorithm>

#include "dialogs/BaseDialog.h"
#include "dialogs/DialogKit.h"
#include "dialogs/DialogsController.h"
#include "lobby/LockedDialog.h"
#include "lobby/MainMenuController.h"
#include "lobby/MainMenuItem.h"
#include "lobby/MainMenuParser.h"
#include "palette/Palette.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/SceneKit.h"
#include "platform/Sprite.h"

namespace bingo::lobby {
namespace {
using platform::Color;
using platform::Engine;
using platform::FontFace;
using platform::GameObject;
namespace kit = platform::kit;

constexpr Color kOutline = palette::kInk;
constexpr Color kCream = palette::kCardCream;
constexpr Color kTextBrown = palette::kCardText;

// The room picture's size in world units at scale 1, and its scale inside the room
// button: big in the centre, with the neighbours still in reach at the sides.
constexpr float kRoomWidth = 5.6f;
constexpr float kRoomHeight = 3.6f;
constexpr float kPictureScale = 1.35f;
// Touched a little beyond the picture, so a finger's width (48 dp) hits it on a phone.
constexpr float kArrowTouch = 1.4f;
// The strip's height on screen, between the HUD bar and the buttons along the bottom.
constexpr float kMapY = 0.15f;
// How much of each neighbour peeks in at the screen's edge, in world units.
constexpr float kNeighbourPeek = 1.2f;

void buildMenuItem(Engine& engine, GameObject& root) {
  auto* item = root.addComponent<MainMenuItem>();
  item->button =
      root.addComponent<platform::Button>(kRoomWidth * kPictureScale, kRoomHeight * kPictureScale);
  // Everything on the picture bobs with it.
  item->itemSprite = kit::sprite(engine, &root, "itemSprite", "", {0, 0, 0}, kPictureScale);
  GameObject* picture = &item->itemSprite->gameObject();

  auto* ribbon = kit::sprite(engine, picture, "ribbon", "dialogs/ribbon", {0, -1.62f, -0.02f});
  ribbon->setSize(4.3f, 0.95f);
  item->nameLabel = kit::label(engine, &ribbon->gameObject(), "nameLabel", "", {0, 0.05f, -0.01f},
                               0.5f, kCream, FontFace::Display);
  item->nameLabel->setOutline(kOutline, 0.06f);
  item->nameLabel->setMaxWidth(3.0f);

  item->keySprite = kit::sprite(engine, picture, "keySprite", "rooms/lock", {0, 0.2f, -0.04f});
  // The level that opens the room, on the padlock's body.
  item->levelLabel = kit::label(engine, &item->keySprite->gameObject(), "levelLabel", "",
                                {0, -0.28f, -0.01f}, 0.36f, kOutline, FontFace::Display);
  item->levelLabel->setMaxWidth(0.9f);
  item->keySprite->gameObject().setActive(false);
}

void buildLockedDialog(Engine& engine, GameObject& root) {
  const dialogs::DialogFrame frame = dialogs::buildDialogFrame(engine, &root, "Locked", 7.6f, 4.4f);
  auto* base = root.addComponent<dialogs::BaseDialog>();
  base->closeButton = frame.closeButton;
  auto* dialog = root.addComponent<LockedDialog>();
  kit::sprite(engine, &root, "lock", "rooms/lock", {0, 0.75f, -0.02f}, 0.7f);
  dialog->descriptionLabel = kit::label(engine, &root, "descriptionLabel", "", {0, -0.35f, -0.02f},
                                        0.44f, kTextBrown, FontFace::Text);
  dialog->descriptionLabel->setMaxWidth(6.6f);
  dialog->okButton = dialogs::buildButton(engine, &root, "okButton", "OK", {0, -1.45f, -0.02f},
                                          dialogs::ButtonStyle::Green);
}

// The strip's own scale: big enough for the centred room, small enough that both
// neighbours peek in at the screen's edges (wide screens show more of them).
float stripScale(const platform::Camera& cam) {
  const float halfWidth = cam.visibleWidth() / 2;
  const float neighbourEdge = MainMenuController::kCentreX + MainMenuController::kItemSpacing -
                              kRoomWidth * kPictureScale * MainMenuController::kItemScale / 2;
  return std::clamp((halfWidth - kNeighbourPeek) / neighbourEdge, 0.8f, 1.15f);
}

platform::Button* buildArrow(Engine& engine, GameObject* map, const char* name, const char* sprite,
                             float x) {
  auto* picture = kit::sprite(engine, map, name, sprite, {x, 0, -1.5f});
  return picture->gameObject().addComponent<platform::Button>(kArrowTouch, kArrowTouch);
}

}  // namespace

void registerRoomMapTemplates(Engine& engine) {
  engine.registerTemplate(kMenuItemTemplate,
                          [&engine](GameObject& r) { buildMenuItem(engine, r); });
  engine.registerTemplate(kLockedDialogTemplate,
                          [&engine](GameObject& r) { buildLockedDialog(engine, r); });
  dialogs::DialogOpeners::of(engine).add(
      dialogs::DialogOpener::showLockedDialog,
      [](dialogs::DialogsController& manager, const dialogs::OpenerArgs& args) {
        GameObject* dialog = manager.engine().instantiate(kLockedDialogTemplate);
        if (dialog == nullptr) return dialog;  // the engine logged the missing template
        // The text is set before the dialog is scaled and shown.
        if (auto* locked = dialog->getComponent<LockedDialog>()) locked->setLevel(args.first);
        const float scale = manager.dialogsScale;
        dialog->setLocalScale({scale, scale, scale});
        manager.addOpenedDialog(dialog);
        return dialog;
      });
}

MainMenuController* buildRoomMap(Engine& engine, GameObject* parent) {
  if (MainMenuParser::instance() == nullptr) {
    engine.createObject("MainMenuParser")->addComponent<MainMenuParser>();
  }
  MainMenuController* controller = nullptr;
  // One batch, so the controller wakes with its arrows already in place.
  engine.buildBatch([&] {
    const platform::Camera& cam = engine.camera();
    const float scale = stripScale(cam);
    GameObject* map = kit::object(engine, parent, "roomMap", {0, kMapY, 0});
    map->setLocalScale({scale, scale, 1});

    // Behind the rooms, so a swipe can start between them too.
    auto* band = kit::object(engine, map, "swipeArea", {0, -0.2f, -0.5f});
    band->addComponent<platform::HitArea>(cam.visibleWidth() / scale,
                                          kRoomHeight * kPictureScale + 0.8f);

    // The arrows sit halfway between the centred room and its neighbours.
    const float gap = MainMenuController::kItemSpacing / 2;
    platform::Button* left = buildArrow(engine, map, "leftButton", "rooms/arrowLeft",
                                        MainMenuController::kCentreX - gap);
    platform::Button* right = buildArrow(engine, map, "rightButton", "rooms/arrowRight",
                                         MainMenuController::kCentreX + gap);

    controller = map->addComponent<MainMenuController>();
    controller->_camera = &engine.camera();
    controller->leftButton = left;
    controller->rightButton = right;
  });
  return controller;
}

}  // namespace bingo::lobby
