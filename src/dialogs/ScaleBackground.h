#pragma once

#include "platform/Behaviour.h"

namespace bingo::platform {
class Sprite;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Stretches the picture on its object to the camera's visible area, whatever the
// screen's aspect (the picture may be distorted, never letterboxed).
class ScaleBackground : public platform::Behaviour {
 public:
  platform::Sprite* background = nullptr;
  float pixelPerMeter = 100.0f;
  float width = 0;
  float height = 0;

  // Runs when the object is created; public for objects built outside a template.
  void apply();

 protected:
  void awake() override;
};

}  // namespace bingo::dialogs
