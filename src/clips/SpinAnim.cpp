/*
 * Loads file "spin-1", attaches linkage "spin" and plays it at once.
 */
#include "clips/SpinAnim.h"

namespace bingo::clips {

void SpinAnim::start() {
  loadAndAttach("spin");
  playLabel("start");
}

}  // namespace bingo::clips
