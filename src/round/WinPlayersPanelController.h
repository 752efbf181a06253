#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace bingo::platform {
class Label;
class Sprite;
}  // namespace bingo::platform

namespace bingo::round {

// One winner row: place crown, avatar, name and the place's prize.
class WinPlayer : public platform::Behaviour {
 public:
  platform::Sprite* crownSprite = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* coinsCountLabel = nullptr;
  platform::Label* ticketsCountLabel = nullptr;
  platform::Sprite* avatar = nullptr;

  void setData(int place, const std::string& name, int coinsCount, int ticketsCount);
};

// The first three bingo winners of the round; only the player collects the prizes.
class WinPlayersPanelController : public platform::Behaviour {
 public:
  [[nodiscard]] static WinPlayersPanelController* instance();

  int place = 0;
  int count = 3;
  // Where the rows go (the next row's y); the scene sets them for the UI mode.
  float xPos = 1.85f;
  float yPos = 0.33f;
  int randomAvatar = 1;
  int randomNames = 0;
  std::vector<std::string> names;

  void addPlayer(const std::string& name);
  [[nodiscard]] std::string getName();
  [[nodiscard]] int getAvatarIndex();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
};

// The display names rivals win under.
[[nodiscard]] const std::vector<std::string>& rivalDisplayNames();

}  // namespace bingo::round
