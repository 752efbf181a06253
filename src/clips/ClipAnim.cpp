/*
 * Holds the shared clip steps; loading must come before attaching, and attaching before playing.
 */
#include "clips/ClipAnim.h"

#include "platform/Engine.h"

namespace bingo::clips {

void ClipAnim::load() {
  // With fileName "spin-1", the textures prefix is "Animations/spin-1.swf/" and the clip is
  // "spin-1" under it.
  const std::string prefix = "Animations/" + fileName + ".swf/";
  loadAnimation(prefix + fileName, prefix);
}

void ClipAnim::attachMovie() {
  if (!isLoaded()) return;
  platform::ClipMovie* movie = attachMovie(
      linkage_name, linkage_name + std::to_string(attached_movies.size()), nextHighestDepth());
  if (movie != nullptr) attached_movies.push_back(movie);
}

void ClipAnim::loadAndAttach(std::string linkage) {
  linkage_name = std::move(linkage);
  load();
  attachMovie();
}

void ClipAnim::playLabel(std::string_view label) {
  for (platform::ClipMovie* movie : attached_movies) movie->gotoAndPlay(label);
}

void ClipAnim::removeSelf() {
  // Destroys the whole game object, not just this component.
  engine().destroy(&gameObject());
}

}  // namespace bingo::clips
