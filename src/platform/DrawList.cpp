// Turning the object tree into what the back end draws.
#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::platform {

// Flattens the live object tree into one list of sprites and texts, ordered by depth.
// collectDrawItems visits parents before children, turns world units into pixels through the
// camera, and appends each item with its world z; buildDrawList runs it over both roots and sorts
// the result. An inactive or dying object hides its whole subtree, a disabled behaviour only
// itself. The items point at the sprites' names and labels' texts, so a list must be used before
// those change or go.
void Engine::collectDrawItems(GameObject& object, std::vector<std::pair<float, DrawItem>>& out,
                              std::size_t& order) const {
  if (!object.active_ || object.destroying_) return;
  const float ppu = camera_.pixelsPerUnit();
  for (const auto& b : object.behaviours_) {
    if (!b->enabled()) continue;
    if (auto* sprite = dynamic_cast<Sprite*>(b.get())) {
      if (sprite->color().a == 0 || sprite->spriteName().empty()) continue;
      const Vec3 size = sprite->size();
      const Vec3 scale = object.worldScale();
      DrawItem item;
      item.kind = DrawItem::Kind::Sprite;
      item.sprite = &sprite->spriteName();
      item.width = size.x * std::fabs(scale.x) * ppu;
      item.height = size.y * std::fabs(scale.y) * ppu;
      if (item.width < 0.5f || item.height < 0.5f) continue;
      camera_.worldToScreen(object.worldPosition(), item.centerX, item.centerY);
      item.rotation = object.worldRotationZ();
      // The size above drops the sign of the scale, so mirroring is carried here: a flipped sprite
      // under a negative x scale comes out unflipped.
      item.flipX = sprite->flipX() != (scale.x < 0);
      item.color = sprite->color();
      item.fill = sprite->fillAmount();
      if (item.fill <= 0) continue;
      out.emplace_back(object.worldPosition().z, item);
      ++order;
    } else if (auto* label = dynamic_cast<Label*>(b.get())) {
      if (label->color().a == 0 || label->text().empty()) continue;
      const float scale = std::fabs(object.worldScale().y);
      DrawItem item;
      item.kind = DrawItem::Kind::Text;
      item.text = &label->text();
      item.font = label->font();
      // The size is rounded to whole pixels, and text that comes out below 2 is left out.
      item.fontPx = static_cast<int>(std::lround(label->fittedSize() * scale * ppu));
      if (item.fontPx < 2) continue;
      item.align = label->align();
      item.color = label->color();
      item.outline = label->outlineColor();
      item.outlinePx = static_cast<int>(std::lround(label->outlineWidth() * scale * ppu));
      camera_.worldToScreen(object.worldPosition(), item.centerX, item.centerY);
      item.rotation = object.worldRotationZ();
      out.emplace_back(object.worldPosition().z, item);
      ++order;
    }
  }
  for (auto& c : object.children_) collectDrawItems(*c, out, order);
}

std::vector<DrawItem> Engine::buildDrawList() {
  std::vector<std::pair<float, DrawItem>> items;
  std::size_t order = 0;
  collectDrawItems(*sceneRoot_, items, order);
  // The kept objects are added second, so at equal depth they draw over the scene.
  collectDrawItems(*keptRoot_, items, order);
  // Far to near; equal depth keeps tree order, so children draw over their parents.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<DrawItem> out;
  out.reserve(items.size());
  for (auto& [z, item] : items) out.push_back(item);
  stats_.sprites = out.size();
  return out;
}

}  // namespace bingo::platform
