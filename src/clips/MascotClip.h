#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// Zibbo's mood clips: "happy" and "sad" labels, and the sad voice while sad.
class MascotClip : public ClipAnim {
 public:
  // Stops the sad voice and plays "happy".
  void playHappyAction();
  // Plays "sad"; the sad voice follows after 1.3 s and then every 5.3 s.
  void playSadAction();
  void playSadSound();

  using ClipAnim::removeSelf;

 protected:
  using ClipAnim::ClipAnim;
};

}  // namespace bingo::clips
