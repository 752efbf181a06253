#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clip/ClipPlayer.h"

namespace bingo::clips {

// The steps every clip of the game shares: load "Animations/<fileName>.swf/<fileName>",
// attach the movie of `linkage_name`, play a label on everything attached.
class ClipAnim : public platform::ClipPlayer {
 public:
  std::string fileName;
  std::string linkage_name;
  std::vector<platform::ClipMovie*> attached_movies;

  using platform::ClipPlayer::attachMovie;
  // Attaches one more movie of `linkage_name`, named with the count attached so far
  // ("bubbles0", "bubbles1"), at the next free depth. Nothing when nothing is loaded.
  void attachMovie();

 protected:
  explicit ClipAnim(std::string defaultFileName) : fileName(std::move(defaultFileName)) {}

  // Loads `fileName` with its textures beside it.
  void load();
  // The start of most members: set the linkage, load, attach one movie.
  void loadAndAttach(std::string linkage);
  void playLabel(std::string_view label);
  void removeSelf();
};

}  // namespace bingo::clips
