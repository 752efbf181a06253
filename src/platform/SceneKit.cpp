/*
 * Assembles ready-made scene objects: each helper builds on object() for creation and placing, and
 * the visual ones return the added component, whose gameObject() leads back to the object.
 */
#include "platform/SceneKit.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

namespace bingo::platform::kit {

GameObject* object(Engine& engine, GameObject* parent, std::string name, Vec3 pos) {
  GameObject* o = engine.createObject(std::move(name), parent);
  o->setLocalPosition(pos);
  return o;
}

Sprite* sprite(Engine& engine, GameObject* parent, std::string name, std::string spriteName,
               Vec3 pos, float scale) {
  GameObject* o = object(engine, parent, std::move(name), pos);
  o->setLocalScale({scale, scale, 1});
  return o->addComponent<Sprite>(std::move(spriteName));
}

Label* label(Engine& engine, GameObject* parent, std::string name, std::string text, Vec3 pos,
             float size, Color color, FontFace font) {
  GameObject* o = object(engine, parent, std::move(name), pos);
  return o->addComponent<Label>(std::move(text), size, color, font);
}

Sprite* background(Engine& engine, GameObject* parent, std::string name, std::string spriteName,
                   float z) {
  Sprite* s = sprite(engine, parent, std::move(name), std::move(spriteName), {0, 0, z});
  const Vec3 size = s->size();
  // Without a positive size the ratios below would divide by zero, so such a picture keeps scale
  // 1.
  if (size.x > 0 && size.y > 0) {
    const Camera& cam = engine.camera();
    // The larger ratio covers both axes: a 10 by 20 picture in a 12 by 20 view gets k = 1.2 and is
    // cropped from 24 high.
    const float k = std::max(cam.visibleWidth() / size.x, cam.visibleHeight() / size.y);
    s->gameObject().setLocalScale({k, k, 1});
  }
  return s;
}

}  // namespace bingo::platform::kit
