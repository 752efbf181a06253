/*
 * Attaches the loading clip; playAction then plays its "stump" label.
 */
#include "clips/LoadingAnim.h"

namespace bingo::clips {

void LoadingAnim::start() {
  loadAndAttach("loading");
}

void LoadingAnim::playAction() {
  playLabel("stump");
}

}  // namespace bingo::clips
