/*
 * Settles who keeps a singleton slot: a newcomer facing another holder has its object destroyed,
 * while an empty slot is granted.
 */
#include "platform/Singleton.h"

#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace bingo::platform::detail {

bool takeFirst(const Behaviour* holder, Behaviour& self, bool keepAcrossScenes) {
  if (holder != nullptr && holder != &self) {
    self.engine().destroy(&self.gameObject());
    return false;
  }
  if (keepAcrossScenes) self.engine().dontDestroyOnLoad(&self.gameObject());
  return true;
}

}  // namespace bingo::platform::detail
