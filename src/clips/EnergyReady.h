#pragma once

#include "clips/ClipAnim.h"

namespace bingo::clips {

// The lightning bolt of a full energy bar; it stands still until playAction.
class EnergyReady : public ClipAnim {
 public:
  EnergyReady() : ClipAnim("energyReady") {}
  void playAction();
  using ClipAnim::removeSelf;

 protected:
  void start() override;
};

}  // namespace bingo::clips
