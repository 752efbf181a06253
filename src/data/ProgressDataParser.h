#pragma once

#include "platform/Behaviour.h"

namespace bingo::data {

// Reads the level table into the profile when its object starts (once per run: the
// splash screen holds it, before the lobby is first shown).
class ProgressDataParser : public platform::Behaviour {
 public:
  void parseXml();

 protected:
  void start() override;
};

}  // namespace bingo::data
