/*
 * Builds the row of rooms from the parsed menu, centres one by the player's level and slides the
 * row on arrows and swipes. centerItemIndex says which room is in the centre, and the positions,
 * the enabled room and the arrows all follow from it. A slide clears canMove and its completion
 * sets it again; between the two, taps and swipes are turned away. update judges a touch in two
 * steps, where it was pressed and how far away it was released, before it asks for a slide.
 */
#include "lobby/MainMenuController.h"

#include <algorithm>
#include <cmath>

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "lobby/MainMenuItem.h"
#include "lobby/MainMenuParser.h"
#include "lobby/RoomMapTemplates.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Singleton.h"
#include "sound/AudioManager.h"

namespace bingo::lobby {
namespace {
using platform::Ease;
using platform::GameObject;
using platform::Vec3;

using Instance = platform::Singleton<MainMenuController>;

float screenDistance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A missing dialogs controller counts as no dialog open, so the map stays usable without one.
bool noDialogOpen() {
  const auto* dialogs = dialogs::DialogsController::instance();
  return dialogs == nullptr || dialogs->getOpenedDialogsCount() == 0;
}
}  // namespace

MainMenuController* MainMenuController::instance() {
  return Instance::get();
}

// Asks the parser's rows, not the built strip, so no controller instance is needed. Without a
// parser the answer is false.
bool MainMenuController::isUnlockedOnLevel(int level) {
  MainMenuParser* parser = MainMenuParser::instance();
  return parser != nullptr && opensRoomAtLevel(parser->getListOfMenuItems(), level);
}

void MainMenuController::awake() {
  Instance::claimNewest(*this);
}

void MainMenuController::onDestroy() {
  Instance::release(*this);
}

void MainMenuController::onEnable() {
  if (leftButton != nullptr) leftButton->onClick.add(this, [this] { leftClicked(); });
  if (rightButton != nullptr) rightButton->onClick.add(this, [this] { rightClicked(); });
}

void MainMenuController::onDisable() {
  if (leftButton != nullptr) leftButton->onClick.remove(this);
  if (rightButton != nullptr) rightButton->onClick.remove(this);
}

// The rooms must exist before one can be centred, and the arrows depend on the index that centring
// chooses.
void MainMenuController::start() {
  if (auto* audio = sound::AudioManager::instance()) audio->playMainMenuTheme();
  addItems();
  centreOnLevel();
  updateArrows(false);
}

void MainMenuController::addItems() {
  MainMenuParser* parser = MainMenuParser::instance();
  if (parser == nullptr) return;
  const std::vector<MainMenuData>& rows = parser->getListOfMenuItems();
  if (auto* data = data::GameDataController::instance()) {
    data->themesCount = static_cast<int>(rows.size());
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GameObject* obj = engine().instantiate(kMenuItemTemplate, &gameObject());
    auto* item = obj != nullptr ? obj->getComponent<MainMenuItem>() : nullptr;
    // Building stops here, and the rooms added so far stay on the strip.
    if (item == nullptr) return;  // the engine logged the missing template
    const MainMenuData& row = rows[i];
    obj->setLocalScale({kItemScale, kItemScale, 1});
    item->setData(row.type, row.spriteName, row.position, row.themeId, row.unlockedOn,
                  row.multiplier);
    item->enabled = i == 0;
    // The first three rooms start at x 0.6, 11.1 and 21.6; centreOnLevel then shifts them all
    // together.
    obj->setLocalPosition({kCentreX + kItemSpacing * static_cast<float>(i), 0, kItemZ});
    menuItemsList.push_back(item);
  }
}

void MainMenuController::centreOnLevel() {
  std::vector<int> levels;
  levels.reserve(menuItemsList.size());
  for (const MainMenuItem* item : menuItemsList) levels.push_back(item->getUnlockedOn());
  centerItemIndex = centredRoomIndex(levels, playerLevel());
  // With index 2 the shift is 21, which brings the third room from 21.6 to 0.6.
  const float shift = kItemSpacing * static_cast<float>(centerItemIndex);
  for (std::size_t i = 0; i < menuItemsList.size(); ++i) {
    MainMenuItem* item = menuItemsList[i];
    item->enabled = static_cast<int>(i) == centerItemIndex;
    const Vec3 p = item->gameObject().localPosition();
    item->gameObject().setLocalPosition({p.x - shift, p.y, p.z});
  }
}

void MainMenuController::updateArrows(bool animate) {
  const int last = static_cast<int>(menuItemsList.size()) - 1;
  // Of three rooms, the first in the centre shows the right arrow, the second both and the third
  // the left. An empty strip has last = -1 and shows neither.
  const std::pair<platform::Button*, bool> arrows[] = {{leftButton, centerItemIndex > 0},
                                                       {rightButton, centerItemIndex < last}};
  for (const auto& [arrow, on] : arrows) {
    if (arrow == nullptr) continue;
    // A hidden arrow must not swallow the touches meant for the rooms around it.
    arrow->setEnabled(on);
    arrow->setInteractable(on);
    GameObject& obj = arrow->gameObject();
    if (!animate) {
      // Only hiding is done here; an arrow that is on keeps the scale it already has.
      if (!on) obj.setLocalScale({0, 0, 1});
      continue;
    }
    // A scale still running from the slide before would pull the arrow toward its old size.
    engine().tweens().cancelTarget(obj.id());
    const float size = on ? 1.0f : 0.0f;
    engine()
        .tweens()
        .scaleLocal(obj, {size, size, 1}, on ? 0.5f : 0.2f)
        .setEase(on ? Ease::EaseOutElastic : Ease::EaseInBack)
        .setDelay(kMoveTime);
  }
}

void MainMenuController::killSeqForItems() {
  for (MainMenuItem* item : menuItemsList) item->killSeq();
}

// Targets are reckoned from where the rooms are now, so a call in the middle of a slide would
// leave them off their places; callers check canMove first. A target outside the strip returns
// before anything changes.
void MainMenuController::moveItems(float distance, bool left) {
  const int target = centerItemIndex + (left ? 1 : -1);
  if (target < 0 || target >= static_cast<int>(menuItemsList.size())) return;
  if (auto* audio = sound::AudioManager::instance()) audio->playSwipe();
  canMove = false;
  // The index moves on at the start of the slide, while the enabled room changes in
  // onMoveCompleted.
  centerItemIndex = target;
  const float dx = left ? -distance : distance;
  for (std::size_t i = 0; i < menuItemsList.size(); ++i) {
    GameObject& obj = menuItemsList[i]->gameObject();
    const Vec3 p = obj.localPosition();
    auto tween = engine().tweens().moveLocal(obj, {p.x + dx, p.y, p.z}, kMoveTime);
    // All the tweens last equally long, so the last room's alone reports the end, and
    // onMoveCompleted runs once per slide.
    if (i + 1 == menuItemsList.size()) tween.setOnComplete([this] { onMoveCompleted(); });
  }
  updateArrows(true);
}

void MainMenuController::onMoveCompleted() {
  canMove = true;
  for (std::size_t i = 0; i < menuItemsList.size(); ++i) {
    menuItemsList[i]->enabled = static_cast<int>(i) == centerItemIndex;
  }
}

bool MainMenuController::acceptsTaps() const {
  return canMove && noDialogOpen();
}

// Measured from _pressPos, which update records for every press, not from _startTouchPos, which is
// set for presses on the map alone.
bool MainMenuController::releaseIsSwipe() const {
  const platform::Input& input = engine().input();
  return input.releasedThisFrame() &&
         screenDistance(_pressPos, {input.pointerX(), input.pointerY(), 0}) > kSwipePixels;
}

void MainMenuController::leftClicked() {
  if (acceptsTaps()) moveItems(kItemSpacing, false);
}

void MainMenuController::rightClicked() {
  if (acceptsTaps()) moveItems(kItemSpacing, true);
}

// What the hit test finds must lie under this object, so a press that lands on something outside
// the strip does not start a swipe.
bool MainMenuController::pressHitsMap(float x, float y) const {
  const platform::HitArea* hit = engine().hitTest(x, y);
  return hit != nullptr && hit->gameObject().isDescendantOf(gameObject());
}

void MainMenuController::update(float /*dt*/) {
  const platform::Input& input = engine().input();
  const Vec3 pointer{input.pointerX(), input.pointerY(), 0};
  // Recorded before the early return, so releaseIsSwipe has the right start even for a press made
  // while the map is blocked.
  if (input.pressedThisFrame()) _pressPos = pointer;
  if (!canMove || !noDialogOpen()) {
    // A touch that began while the map could not move is not a swipe later either.
    if (input.pressedThisFrame()) _pressOnMap = false;
    return;
  }
  if (input.pressedThisFrame()) {
    _pressOnMap = pressHitsMap(pointer.x, pointer.y);
    if (_pressOnMap) _startTouchPos = pointer;
  }
  if (input.releasedThisFrame()) {
    // The distance counts both axes, but the direction comes from x alone: a press at x 400
    // released at x 300 is 100 pixels long and brings the next room to the centre.
    if (_pressOnMap && screenDistance(_startTouchPos, pointer) > kSwipePixels) canSwipe = true;
    _pressOnMap = false;
  }
  if (!canSwipe) return;
  // Cleared before the ends are checked, so a dropped swipe does not fire on a later frame.
  canSwipe = false;
  const int last = static_cast<int>(menuItemsList.size()) - 1;
  // A swipe toward an end of the strip is dropped.
  if (_startTouchPos.x > pointer.x && centerItemIndex < last) {
    moveItems(kItemSpacing, true);
  } else if (_startTouchPos.x < pointer.x && centerItemIndex > 0) {
    moveItems(kItemSpacing, false);
  }
}

}  // namespace bingo::lobby
