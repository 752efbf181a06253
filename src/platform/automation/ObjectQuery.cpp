/*
 * Finds objects by textual path, builds such a path for a given object, and describes an object as
 * JSON. A query splits the path into segments, matches the first among the roots or anywhere in
 * the tree, then narrows the matches level by level through direct children. pathOf goes the other
 * way, climbing from the object to its root and adding an index where siblings share a name. Both
 * count an index among same-named siblings from 0, and this counting must stay the same for paths
 * to find their object again.
 */
#include "platform/automation/ObjectQuery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::platform {
namespace {

// One step of a path, the part between two slashes.
struct Segment {
  std::string name;
  int index = -1;  // -1: every sibling of that name
};

// Splits "Cell[2]" into the name "Cell" and index 2. Returns false when no name is left, as for ""
// or "[2]".
bool parseSegment(std::string_view text, Segment& out) {
  out = {};
  if (!text.empty() && text.back() == ']') {
    const auto open = text.rfind('[');
    if (open != std::string_view::npos) {
      const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
      int k = 0;
      const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
      if (ec == std::errc{} && p == digits.data() + digits.size() && k >= 0) {
        out.name = std::string(text.substr(0, open));
        out.index = k;
        return !out.name.empty();
      }
    }
  }
  // Brackets that hold no valid index, as in "Cell[x]", "Cell[-1]" or "Cell[]", count as part of
  // the name.
  out.name = std::string(text);
  return !out.name.empty();
}

// The children of one parent that a segment selects.
void select(const std::vector<GameObject*>& siblings, const Segment& seg,
            std::vector<GameObject*>& out) {
  // Counts same-named siblings, not child positions: among A, B, A the segment "A[1]" picks the
  // third object.
  int seen = 0;
  for (GameObject* o : siblings) {
    if (o->name() != seg.name) continue;
    if (seg.index < 0 || seen == seg.index) out.push_back(o);
    ++seen;
  }
}

std::vector<GameObject*> childrenOf(const GameObject& o) {
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < o.childCount(); ++i) out.push_back(o.child(i));
  return out;
}

}  // namespace

std::vector<GameObject*> queryObjects(Engine& engine, std::string_view path) {
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) path.remove_prefix(1);
  std::vector<Segment> segments;
  while (!path.empty()) {
    const auto slash = path.find('/');
    Segment seg;
    // An empty segment, as in "A//B", makes the whole query find nothing. A trailing slash does no
    // harm, because the loop ends once the remaining path is empty.
    if (!parseSegment(path.substr(0, slash), seg)) return {};
    segments.push_back(std::move(seg));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (segments.empty()) return {};

  std::vector<GameObject*> current;
  const std::vector<GameObject*> roots = engine.roots();
  select(roots, segments[0], current);
  if (!absolute) {
    // Anywhere, depth first in creation order: visit every parent's children in
    // place, so matches come out in tree order.
    current.clear();
    std::function<void(const std::vector<GameObject*>&)> walk =
        [&](const std::vector<GameObject*>& siblings) {
          // The index applies within each sibling group, so "A[1]" finds the second A under every
          // parent that has one.
          std::vector<GameObject*> hits;
          select(siblings, segments[0], hits);
          for (GameObject* o : siblings) {
            if (std::find(hits.begin(), hits.end(), o) != hits.end()) current.push_back(o);
            walk(childrenOf(*o));
          }
        };
    walk(roots);
  }
  // From here on only direct children match, again with the index counted per parent: "/A/B[1]"
  // with two A roots gives the second B of each.
  for (std::size_t s = 1; s < segments.size() && !current.empty(); ++s) {
    std::vector<GameObject*> next;
    for (GameObject* o : current) select(childrenOf(*o), segments[s], next);
    current.swap(next);
  }
  return current;
}

std::string pathOf(const GameObject& object) {
  std::vector<std::string> parts;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    std::string part = o->name();
    // Index among same-named siblings, when there are several.
    std::vector<GameObject*> siblings =
        o->parent() != nullptr ? childrenOf(*o->parent()) : o->engine().roots();
    int same = 0;
    int mine = 0;
    for (GameObject* s : siblings) {
      if (s->name() != o->name()) continue;
      if (s == o) mine = same;
      ++same;
    }
    // A unique name stays without an index. The second of two siblings called Cell under Board
    // becomes "/Board/Cell[1]".
    if (same > 1) part += "[" + std::to_string(mine) + "]";
    parts.push_back(std::move(part));
  }
  std::string out;
  // The parts were gathered from the object upwards, so they are joined in reverse. The leading
  // slash makes queryObjects start at the roots.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += "/" + *it;
  return out;
}

namespace {
// Four decimals: what a test compares, without float noise.
double round4(float v) {
  // Widening to double before rounding matters: 0.1f becomes 0.1 and not 0.10000000149.
  return std::round(static_cast<double>(v) * 1e4) / 1e4;
}
nlohmann::ordered_json vec(Vec3 v) {
  return {round4(v.x), round4(v.y), round4(v.z)};
}

// Tests the object itself, then its children depth first. A component that fails the test does not
// end the search, so an unnamed sprite lets a named one further down be found.
template <class T>
const T* ownOrDescendant(const GameObject& o, const std::function<bool(const T&)>& has) {
  if (const T* t = o.getComponent<T>(); t != nullptr && has(*t)) return t;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (const T* t = ownOrDescendant<T>(*o.child(i), has)) return t;
  }
  return nullptr;
}
}  // namespace

// Sprite and text may come from a descendant, so a button whose caption sits in a child reports
// that caption. Fields with nothing to show are null rather than left out.
nlohmann::ordered_json describeObject(const GameObject& object) {
  nlohmann::ordered_json j;
  j["path"] = pathOf(object);
  j["active"] = object.activeInHierarchy();
  j["pos"] = vec(object.worldPosition());
  j["local"] = vec(object.localPosition());
  j["scale"] = vec(object.localScale());
  const Sprite* sprite =
      ownOrDescendant<Sprite>(object, [](const Sprite& s) { return !s.spriteName().empty(); });
  const Label* label = ownOrDescendant<Label>(object, [](const Label&) { return true; });
  j["sprite"] = sprite != nullptr ? nlohmann::ordered_json(sprite->spriteName()) : nullptr;
  j["text"] = label != nullptr ? nlohmann::ordered_json(label->text()) : nullptr;
  // The object's own colour first: its sprite's tint, else its label's.
  const Sprite* ownSprite = object.getComponent<Sprite>();
  const Label* ownLabel = object.getComponent<Label>();
  // The object's own sprite decides the colour even when it has no sprite name, although "sprite"
  // may then name a descendant's.
  if (ownSprite != nullptr) {
    j["color"] = ownSprite->color().toHex();
  } else if (ownLabel != nullptr) {
    j["color"] = ownLabel->color().toHex();
  } else if (sprite != nullptr) {
    j["color"] = sprite->color().toHex();
  } else if (label != nullptr) {
    j["color"] = label->color().toHex();
  } else {
    j["color"] = nullptr;
  }
  // Looks at the object alone, not its descendants; null means it has no Button, which differs
  // from false for a disabled one.
  const Button* button = object.getComponent<Button>();
  j["enabled"] = button != nullptr
                     ? nlohmann::ordered_json(button->interactable() && button->enabled())
                     : nullptr;
  return j;
}

}  // namespace bingo::platform
