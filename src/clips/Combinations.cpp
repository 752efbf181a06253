/*
 * Loads the combinations clip and plays it from the start.
 */
#include "clips/Combinations.h"

namespace bingo::clips {

void Combinations::start() {
  loadAndAttach("combinations");
  playLabel("startCombinations");
}

}  // namespace bingo::clips
