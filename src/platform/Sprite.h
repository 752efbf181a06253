#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace bingo::platform {

// A picture by sprite name ("ThemesSprites/theme_1"), drawn centred on its object at
// the sprite's own size times the object's world scale, or at an explicit size.
class Sprite : public Behaviour {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& spriteName() const { return name_; }
  void setSpriteName(std::string name);
  [[nodiscard]] Color color() const { return color_; }
  void setColor(Color c);
  void setAlpha(float alpha);
  [[nodiscard]] float alpha() const { return static_cast<float>(color_.a) / 255.0f; }
  // World units at scale 1; {0,0} (the default) means the sprite's own size.
  void setSize(float width, float height);
  [[nodiscard]] Vec3 size() const;
  // Draws only the left part of the picture (0..1), like a progress bar's fill.
  void setFillAmount(float amount);
  [[nodiscard]] float fillAmount() const { return fill_; }
  void setFlipX(bool flip);
  [[nodiscard]] bool flipX() const { return flipX_; }

 private:
  std::string name_;
  Color color_ = Color::white();
  float width_ = 0;
  float height_ = 0;
  float fill_ = 1.0f;
  bool flipX_ = false;
};

}  // namespace bingo::platform
