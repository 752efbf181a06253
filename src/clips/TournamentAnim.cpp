/*
 * Loads the tournament clip and plays it as soon as it starts.
 */
#include "clips/TournamentAnim.h"

namespace bingo::clips {

void TournamentAnim::start() {
  loadAndAttach("tournament");
  playLabel("startTournament");
}

}  // namespace bingo::clips
