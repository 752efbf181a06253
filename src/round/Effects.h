#pragma once

#include "platform/Behaviour.h"

namespace bingo::round {

// Drifts up and fades out, then removes its object (the "+n exp" token).
class FloatAway : public platform::Behaviour {
 public:
  FloatAway(float rise, float seconds) : rise_(rise), seconds_(seconds) {}

 protected:
  void start() override;

 private:
  float rise_;
  float seconds_;
};

// The ink splash of a right daub: grows and fades in a blink.
class StampSplash : public platform::Behaviour {
 protected:
  void start() override;
};

}  // namespace bingo::round
