#pragma once

#include <functional>

namespace bingo::round {

// Objective progress reported by the round (ids of the objectives file). The
// objectives store plugs itself in when it exists; until then progress goes nowhere.
inline std::function<void(int id, int count)> objectiveProgressSink;

inline void increaseObjectiveProgress(int id, int count) {
  if (objectiveProgressSink) objectiveProgressSink(id, count);
}

}  // namespace bingo::round
