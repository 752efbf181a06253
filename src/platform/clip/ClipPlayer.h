#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/clip/ClipAnimation.h"
#include "platform/clip/ClipMovie.h"

namespace bingo::platform {

// The animated object: holds one loaded clip file and the movies attached from it under
// its own object (its root movie), and advances them every frame on game time, so a
// time scale of 0 freezes them.
class ClipPlayer : public Behaviour {
 public:
  // False (one log line, nothing loaded) when the file is missing or broken. Movies
  // attached before keep playing from the file they came from.
  bool loadAnimation(std::string_view path, std::string_view texturePrefix);
  [[nodiscard]] bool isLoaded() const { return animation_ != nullptr; }
  [[nodiscard]] const ClipAnimation* animation() const { return animation_.get(); }

  // A child object named `name` posed from the movie of this linkage, at this depth
  // (higher depths draw in front). Null when nothing is loaded or the loaded file has
  // no such movie. The handle lives as long as this player.
  ClipMovie* attachMovie(std::string_view linkage, std::string name, int depth);
  // One above the highest depth attached so far (0 for the first).
  [[nodiscard]] int nextHighestDepth() const;
  [[nodiscard]] const std::vector<std::unique_ptr<ClipMovie>>& movies() const { return movies_; }

 protected:
  void update(float dt) override;

 private:
  std::shared_ptr<const ClipAnimation> animation_;
  std::vector<std::unique_ptr<ClipMovie>> movies_;
};

}  // namespace bingo::platform
