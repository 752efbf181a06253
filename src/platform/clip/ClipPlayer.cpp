/*
 * Holds the current clip and the movies attached from it, and passes each update's time step on to
 * them. Loading must succeed before attachMovie can return a movie.
 */
#include "platform/clip/ClipPlayer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::platform {

bool ClipPlayer::loadAnimation(std::string_view path, std::string_view texturePrefix) {
  // A failed load also clears the previous clip; movies already attached hold their own reference
  // to theirs.
  animation_ = ClipAnimation::load(engine().resources(), path, texturePrefix);
  return animation_ != nullptr;
}

ClipMovie* ClipPlayer::attachMovie(std::string_view linkage, std::string name, int depth) {
  if (!animation_) return nullptr;
  const auto& movies = animation_->file().movies;
  const auto it = std::find_if(movies.begin(), movies.end(),
                               [&](const ClipFile::Movie& m) { return m.linkage == linkage; });
  if (it == movies.end()) {
    Log::warning("Clip " + animation_->path() + " has no movie " + std::string(linkage));
    return nullptr;
  }
  const auto index = static_cast<std::size_t>(it - movies.begin());
  // Each movie has its own allocation, so returned pointers stay valid when the vector grows.
  movies_.push_back(
      std::make_unique<ClipMovie>(gameObject(), animation_, index, std::move(name), depth));
  return movies_.back().get();
}

int ClipPlayer::nextHighestDepth() const {
  // Starting at 0 means negative depths are ignored: depths 2 and 5 give 6, and -3 alone gives 0.
  int next = 0;
  for (const auto& m : movies_) next = std::max(next, m->depth() + 1);
  return next;
}

void ClipPlayer::update(float dt) {
  for (const auto& m : movies_) m->advance(dt);
}

}  // namespace bingo::platform
