/*
 * Loads the "koleso" clip and plays its start label at once.
 */
#include "clips/WheelAnim.h"

namespace bingo::clips {

void WheelAnim::start() {
  loadAndAttach("koleso");
  playLabel("startKoleso");
}

}  // namespace bingo::clips
