/*
 * Looks the id up in the engine, keeping Engine's definition out of the Weak template.
 */
#include "platform/Weak.h"

#include "platform/Engine.h"

namespace bingo::platform::detail {

bool isAlive(const Engine& engine, GameObject::Id id) {
  return engine.objectById(id) != nullptr;
}

}  // namespace bingo::platform::detail
