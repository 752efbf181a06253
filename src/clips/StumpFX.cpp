/*
 * Plays the stamp at start and destroys its object 0.4 s later.
 */
#include "clips/StumpFX.h"

namespace bingo::clips {

void StumpFX::start() {
  loadAndAttach("stump");
  playLabel("stump");
  invoke("removeSelf", 0.4f, [this] { removeSelf(); });
}

}  // namespace bingo::clips
