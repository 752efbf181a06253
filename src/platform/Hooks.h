#pragma once

#include <functional>
#include <string>

namespace bingo::platform {

class GameObject;

// The questions a lower library asks a higher one, answered by whichever library knows
// (the composition root plugs each answer in at start-up). They belong to one engine, so
// a test's engine starts with every slot empty; an empty slot means "no" or "nowhere".
struct Hooks {
  // Is a round being played (the round's HUD exists)? Energy bought then closes its dialog.
  std::function<bool()> isRoundRunning;
  // Does reaching this level open a room on the map?
  std::function<bool(int level)> isUnlockedOnLevel;
  // Is a rewarded video ready for this entrance? Dialogs with a rewarded variant ask it.
  std::function<bool(const std::string& entrance)> isVideoAvailable;
  // Progress on an objective (ids of the objectives file), reported by the round.
  std::function<void(int id, int count)> objectiveProgress;
  // Makes the results dialog of a finished round for card selection (not on the stack).
  std::function<GameObject*()> makeRoundResults;
  // The HUD bar's picture where reward tokens of a kind land (1 coin, 2 ticket, 3
  // energy, 4 key, 5 star), or null when no bar is up.
  std::function<GameObject*(int kind)> hudIcon;
  // The bonus dialog has closed: in card selection (after a level-up) the scene shows
  // its card choice or goes back to the lobby; elsewhere nothing.
  std::function<void()> showSelectCards;

  [[nodiscard]] bool roundRunning() const { return isRoundRunning && isRoundRunning(); }
  [[nodiscard]] bool unlockedOnLevel(int level) const {
    return isUnlockedOnLevel && isUnlockedOnLevel(level);
  }
  [[nodiscard]] bool videoAvailable(const std::string& entrance) const {
    return isVideoAvailable && isVideoAvailable(entrance);
  }
  void handOverToSelectCards() const {
    if (showSelectCards) showSelectCards();
  }
  void reportObjectiveProgress(int id, int count) const {
    if (objectiveProgress) objectiveProgress(id, count);
  }
};

}  // namespace bingo::platform
