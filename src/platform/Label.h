#pragma once

#include <string>

#include "platform/Backend.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace bingo::platform {

// A line of text (or several, split at '\n'). The size is the font's pixel height in
// world units; a label with a maximum width shrinks to fit it instead of overflowing.
// The back end caches the rendered text until it changes.
class Label : public Behaviour {
 public:
  Label() = default;
  Label(std::string text, float size, Color color = Color::white(),
        FontFace font = FontFace::Display)
      : text_(std::move(text)), color_(color), size_(size), font_(font) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  [[nodiscard]] Color color() const { return color_; }
  void setColor(Color c);
  void setAlpha(float alpha);
  [[nodiscard]] float size() const { return size_; }
  void setSize(float size);
  [[nodiscard]] FontFace font() const { return font_; }
  void setFont(FontFace font);
  [[nodiscard]] TextAlign align() const { return align_; }
  void setAlign(TextAlign align);
  void setMaxWidth(float width);
  [[nodiscard]] float maxWidth() const { return maxWidth_; }
  // An outline of `width` world units around the glyphs. It fades with the text: drawn
  // at its own alpha times the text's.
  void setOutline(Color color, float width);
  [[nodiscard]] Color outlineColor() const;
  [[nodiscard]] float outlineWidth() const { return outlineWidth_; }

  // The text's width in world units at scale 1 before shrinking.
  [[nodiscard]] float naturalWidth() const;
  // The size actually drawn at scale 1: `size`, or less when shrunk to the max width.
  [[nodiscard]] float fittedSize() const;

 private:
  void changed();
  std::string text_;
  Color color_ = Color::white();
  float size_ = 0.5f;
  FontFace font_ = FontFace::Display;
  TextAlign align_ = TextAlign::Center;
  float maxWidth_ = 0;
  Color outline_{0, 0, 0, 0};
  float outlineWidth_ = 0;
  mutable float naturalWidth_ = -1;  // cached measurement
};

}  // namespace bingo::platform
