/*
 * Loads the knight clip and plays it without any mood sound.
 */
#include "clips/donQuijoteAnim.h"

namespace bingo::clips {

void donQuijoteAnim::start() {
  loadAndAttach("donQuijote");
  playLabel("playDonQuijote");
}

}  // namespace bingo::clips
