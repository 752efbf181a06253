#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Backend.h"

namespace bingo::platform {

// Finds resources by their paths: texts ("xml/objectives" -> xml/objectives.xml),
// sprites by name (sprites/<name>.svg or .png), sounds ("Audio/SFX/coin" -> .ogg or
// .wav) and fonts. A missing resource gives nullopt; the caller decides what to log.
class Resources {
 public:
  explicit Resources(std::filesystem::path assetDir);

  [[nodiscard]] const std::filesystem::path& assetDir() const { return assetDir_; }
  [[nodiscard]] std::optional<std::string> loadText(std::string_view path) const;
  [[nodiscard]] std::optional<std::filesystem::path> spriteFile(std::string_view name) const;
  [[nodiscard]] std::optional<std::filesystem::path> soundFile(std::string_view path) const;
  [[nodiscard]] std::optional<std::filesystem::path> fontFile(FontFace face) const;
  // A sprite's size in world units when drawn at scale 1: its SVG width and height
  // (or PNG pixels) divided by 100. Cached; {0,0} for a missing sprite.
  [[nodiscard]] Vec3 spriteSize(const std::string& name) const;

 private:
  std::optional<std::filesystem::path> firstExisting(const std::filesystem::path& base,
                                                     std::initializer_list<const char*> exts) const;
  std::filesystem::path assetDir_;
  mutable std::unordered_map<std::string, Vec3> spriteSizes_;
};

// The asset folder: beside the executable when installed, else the source tree's.
std::filesystem::path defaultAssetDir(const char* argv0);

}  // namespace bingo::platform
