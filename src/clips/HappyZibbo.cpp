/*
 * Attaches the happy clip and plays it through the shared mood code.
 */
#include "clips/HappyZibbo.h"

namespace bingo::clips {

void HappyZibbo::start() {
  loadAndAttach("happy");
  playHappyAction();
}

}  // namespace bingo::clips
