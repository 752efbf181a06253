/*
 * Loads "sadHappy3" but attaches linkage "sadHappy", then plays happy.
 */
#include "clips/SadHappyAnim.h"

namespace bingo::clips {

void SadHappyAnim::start() {
  loadAndAttach("sadHappy");
  playHappyAction();
}

}  // namespace bingo::clips
