/*
 * Attaches the sad clip, then starts its label and voice timer.
 */
#include "clips/SadZibbo.h"

namespace bingo::clips {

void SadZibbo::start() {
  loadAndAttach("sad");
  playSadAction();
}

}  // namespace bingo::clips
