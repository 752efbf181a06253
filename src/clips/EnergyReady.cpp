/*
 * Attaches the energy clip at start but leaves playing to playAction.
 */
#include "clips/EnergyReady.h"

namespace bingo::clips {

void EnergyReady::start() {
  loadAndAttach("energy");
}

void EnergyReady::playAction() {
  playLabel("energy");
}

}  // namespace bingo::clips
