#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/Math.h"

namespace bingo::platform {

class Engine;
class GameObject;
class Label;
class Sprite;

// Short forms for building scenes and templates in code.
namespace kit {

// A child object (or a top-level one when parent is null) at a local position.
GameObject* object(Engine& engine, GameObject* parent, std::string name, Vec3 pos = {});
Sprite* sprite(Engine& engine, GameObject* parent, std::string name, std::string spriteName,
               Vec3 pos = {}, float scale = 1.0f);
Label* label(Engine& engine, GameObject* parent, std::string name, std::string text, Vec3 pos,
             float size, Color color, FontFace font = FontFace::Display);
// A sprite scaled to cover the whole visible area (cropping the overflow), at depth z.
Sprite* background(Engine& engine, GameObject* parent, std::string name, std::string spriteName,
                   float z = 50.0f);

}  // namespace kit
}  // namespace bingo::platform
