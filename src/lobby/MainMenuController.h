#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace bingo::platform {
class Button;
class Camera;
}  // namespace bingo::platform

namespace bingo::lobby {

class MainMenuItem;

// The lobby's strip of rooms: builds it from the menu file with the last playable room
// in the centre, slides it one room at a time by arrow, swipe or a tap on a side room,
// and shows the arrows only where there is somewhere to go.
class MainMenuController : public platform::Behaviour {
 public:
  // Rooms stand this far apart on the strip; the centred one at kCentreX.
  static constexpr float kItemSpacing = 10.5f;
  static constexpr float kCentreX = 0.6f;
  static constexpr float kItemScale = 0.8f;
  static constexpr float kItemZ = -1.0f;
  // A release farther than this from its press (screen pixels) is a swipe.
  static constexpr float kSwipePixels = 70.0f;
  static constexpr float kMoveTime = 0.3f;

  // nullptr outside the lobby.
  [[nodiscard]] static MainMenuController* instance();

  platform::Camera* _camera = nullptr;
  platform::Button* leftButton = nullptr;
  platform::Button* rightButton = nullptr;
  int centerItemIndex = 0;
  // No slide is running.
  bool canMove = true;
  std::vector<MainMenuItem*> menuItemsList;
  platform::Vec3 _startTouchPos;
  bool canSwipe = false;

  // Some room of the menu file opens exactly at this level (asked after a level gain,
  // also when the lobby is not loaded).
  [[nodiscard]] static bool isUnlockedOnLevel(int level);
  void killSeqForItems();
  // Slides every room by `distance`: to the left (the next room to the right comes to
  // the centre) when `left`.
  void moveItems(float distance, bool left);
  void onMoveCompleted();

  // Map touches count only with no dialog open and no slide running.
  [[nodiscard]] bool acceptsTaps() const;
  // The pointer was released this frame farther from its press than a tap may move: a
  // swipe, which must not also open the room it started on.
  [[nodiscard]] bool releaseIsSwipe() const;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  void addItems();
  void centreOnLevel();
  void updateArrows(bool animate);
  void leftClicked();
  void rightClicked();
  [[nodiscard]] bool pressHitsMap(float x, float y) const;

  // Where the last press was, whether or not the map may act on it.
  platform::Vec3 _pressPos;
  // The current press started on the map while it could move, so its release is judged.
  bool _pressOnMap = false;
};

}  // namespace bingo::lobby
