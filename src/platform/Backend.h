#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Mix.h"

namespace bingo::platform {

enum class FontFace { Display, Text };
enum class TextAlign { Left, Center, Right };

// One thing to draw, in screen pixels (y down), already sorted back to front.
struct DrawItem {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  const std::string* sprite = nullptr;  // sprite name, for Kind::Sprite
  const std::string* text = nullptr;    // for Kind::Text
  FontFace font = FontFace::Display;
  int fontPx = 0;
  TextAlign align = TextAlign::Center;
  Color outline{0, 0, 0, 0};
  int outlinePx = 0;
  float centerX = 0;  // the sprite's centre, or the text's anchor point
  float centerY = 0;
  float width = 0;  // sprite size; unused for text
  float height = 0;
  float rotation = 0;  // degrees, counter-clockwise as in the world
  bool flipX = false;
  float fill = 1.0f;  // the left part of the sprite that is drawn
  Color color = Color::white();
};

struct RenderStats {
  std::size_t drawCalls = 0;
  std::size_t textures = 0;
  std::size_t textureBytes = 0;
};

// What the engine needs from the machine it runs on: drawing, text measuring, sound
// and a few system services. The SDL back end serves both the window and headless runs.
class Backend {
 public:
  virtual ~Backend() = default;

  // The screen size in pixels and the pixels per world unit the sprites are drawn at.
  virtual void setScreen(int width, int height, float pixelsPerUnit) = 0;
  virtual void present(const std::vector<DrawItem>& items, Color clear) = 0;
  // Draws the frame off-screen and writes a PNG; false (and a log line) on failure.
  virtual bool screenshot(const std::vector<DrawItem>& items, Color clear,
                          const std::filesystem::path& file) = 0;
  [[nodiscard]] virtual RenderStats renderStats() const = 0;

  // The width and height in pixels of a single line of text at this size.
  virtual void measureText(FontFace font, int px, const std::string& text, float& width,
                           float& height) = 0;

  virtual void playMusic(const std::filesystem::path& file, float volume) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  // Returns a handle for isClipPlaying; 0 when nothing could be played.
  virtual std::uint64_t playClip(const std::filesystem::path& file, float volume) = 0;
  [[nodiscard]] virtual bool isClipPlaying(std::uint64_t handle) = 0;
  virtual void stopClip(std::uint64_t handle) = 0;
  virtual void setClipVolume(std::uint64_t handle, float volume) = 0;
  // Length in seconds of a sound file; 0 when it cannot be read.
  virtual double clipLength(const std::filesystem::path& file) = 0;
  // The file's samples as the mixer plays them; false when it cannot be read.
  virtual bool decodeClip(const std::filesystem::path& file, DecodedSound& out) = 0;
  // Headless runs move sound time with their virtual clock.
  virtual void advanceAudio(double /*realDt*/) {}

  virtual void openUrl(const std::string& url) = 0;
  virtual void keepAwake(bool on) = 0;
};

}  // namespace bingo::platform
