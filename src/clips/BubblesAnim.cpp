/*
 * Starts the rising bubbles as soon as the clip loads; playBubblesEnd switches to the ending.
 */
#include "clips/BubblesAnim.h"

namespace bingo::clips {

void BubblesAnim::start() {
  loadAndAttach("bubbles");
  playAction();
}

void BubblesAnim::playAction() {
  playLabel("bubblesStart");
}

void BubblesAnim::playBubblesEnd() {
  playLabel("bubblesEnd");
}

}  // namespace bingo::clips
