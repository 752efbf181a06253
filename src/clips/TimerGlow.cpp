/*
 * Plays the timer glow at start and sets no removal timer.
 */
#include "clips/TimerGlow.h"

namespace bingo::clips {

void TimerGlow::start() {
  loadAndAttach("timerGlow");
  playLabel("startTimerGlow");
}

}  // namespace bingo::clips
