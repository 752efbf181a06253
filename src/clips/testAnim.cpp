/*
 * Loads file "TETS3", attaches linkage "star" and waits for playAction.
 */
#include "clips/testAnim.h"

namespace bingo::clips {

void testAnim::start() {
  loadAndAttach("star");
}

void testAnim::playAction() {
  playLabel("start");
}

}  // namespace bingo::clips
