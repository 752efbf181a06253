#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/clip/ClipFile.h"

namespace bingo::platform {

class Resources;

// A clip file loaded by resource path, with its parts' sprites named under a texture
// prefix. Loaded animations are shared and kept: a splash made on every daub reads its
// file once (a file changed on disk is read again).
class ClipAnimation {
 public:
  // "Animations/bubbles.swf/bubbles" with prefix "Animations/bubbles.swf/". A missing or
  // broken file gives null and logs one line.
  [[nodiscard]] static std::shared_ptr<const ClipAnimation> load(const Resources& resources,
                                                                 std::string_view path,
                                                                 std::string_view texturePrefix);

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] const ClipFile& file() const { return file_; }
  // The sprite name a part is drawn with.
  [[nodiscard]] const std::string& spriteName(std::size_t movie, std::size_t part) const {
    return file_.movies[movie].parts[part].sprite;
  }

  ClipAnimation(std::string path, ClipFile file) : path_(std::move(path)), file_(std::move(file)) {}

 private:
  std::string path_;
  ClipFile file_;  // the parts' sprites already carry the prefix
};

}  // namespace bingo::platform
