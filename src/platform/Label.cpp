/*
 * Holds a label's style and works out the size at which its text is drawn. Text, size, font and
 * maximum width setters drop the cached width as well as flagging a change to the engine; the
 * others only flag it. fittedSize relies on naturalWidth, which measures through the back end once
 * and then answers from the cache.
 */
#include "platform/Label.h"

#include <algorithm>
#include <sstream>

#include "platform/Engine.h"

namespace bingo::platform {
namespace {
// Text is measured once at this pixel size and scaled: glyph widths grow linearly
// with the size closely enough for fitting.
constexpr int kMeasurePx = 64;
}  // namespace

void Label::changed() {
  naturalWidth_ = -1;
  engine().markChanged();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

void Label::setColor(Color c) {
  color_ = c;
  engine().markChanged();
}

void Label::setAlpha(float alpha) {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  // The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128.
  color_.a = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
  engine().markChanged();
}

void Label::setSize(float size) {
  size_ = size;
  changed();
}

void Label::setFont(FontFace font) {
  font_ = font;
  changed();
}

void Label::setAlign(TextAlign align) {
  align_ = align;
  engine().markChanged();
}

void Label::setMaxWidth(float width) {
  maxWidth_ = width;
  changed();
}

void Label::setOutline(Color color, float width) {
  outline_ = color;
  outlineWidth_ = width;
  engine().markChanged();
}

Color Label::outlineColor() const {
  Color c = outline_;
  c.a = static_cast<std::uint8_t>((outline_.a * color_.a + 127) / 255);
  return c;
}

float Label::naturalWidth() const {
  // Negative means not measured; empty text caches a valid 0.
  if (naturalWidth_ >= 0) return naturalWidth_;
  float widest = 0;
  std::istringstream lines(text_);
  std::string line;
  while (std::getline(lines, line)) {
    float w = 0, h = 0;
    engine().backend().measureText(font_, kMeasurePx, line, w, h);
    widest = std::max(widest, w);
  }
  naturalWidth_ = widest / static_cast<float>(kMeasurePx) * size_;
  return naturalWidth_;
}

float Label::fittedSize() const {
  if (maxWidth_ <= 0) return size_;
  const float w = naturalWidth();
  // A width of 2.5 at size 0.5 with a maximum of 2 gives 0.4.
  return w > maxWidth_ ? size_ * maxWidth_ / w : size_;
}

}  // namespace bingo::platform
