/*
 * Switches mood labels and keeps a repeating voice timer that runs until the happy mood cancels it
 * by name.
 */
#include "clips/MascotClip.h"

#include "sound/AudioManager.h"

namespace bingo::clips {

void MascotClip::playHappyAction() {
  if (isInvoking("playSadSound")) cancelInvoke("playSadSound");
  playLabel("happy");
}

void MascotClip::playSadAction() {
  playLabel("sad");
  invokeRepeating("playSadSound", 1.3f, 5.3f, [this] { playSadSound(); });
}

void MascotClip::playSadSound() {
  if (auto* audio = sound::AudioManager::instance()) audio->playZibboSad();
}

}  // namespace bingo::clips
