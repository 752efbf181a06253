/*
 * Turns a resource path into a parsed clip whose sprite names are ready to draw with. A load
 * stamps the file with its write time and size and answers from a process-wide cache when both
 * still match; otherwise it reads, parses, prefixes the sprite names and stores the result.
 * Callers share one const object, so a reload replaces the cache entry while earlier holders keep
 * theirs.
 */
#include "platform/clip/ClipAnimation.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace bingo::platform {
namespace {
namespace fs = std::filesystem;

struct CacheEntry {
  fs::file_time_type written;
  std::uintmax_t size = 0;
  std::shared_ptr<const ClipAnimation> animation;
};

std::map<std::pair<fs::path, std::string>, CacheEntry>& cache() {
  static std::map<std::pair<fs::path, std::string>, CacheEntry> entries;
  return entries;
}

// Sprites are found under sprites/; a clip's parts live beside its file, outside that
// folder, so their names climb out of it unless the resources already know the name.
std::string spriteNameFor(const Resources& resources, const std::string& path) {
  // With prefix "Animations/bubbles.swf/", the sprite "bubble" stays
  // "Animations/bubbles.swf/bubble" when the resources know it, and otherwise becomes
  // "../Animations/bubbles.swf/bubble".
  if (resources.spriteFile(path)) return path;
  return "../" + path;
}

}  // namespace

std::shared_ptr<const ClipAnimation> ClipAnimation::load(const Resources& resources,
                                                         std::string_view path,
                                                         std::string_view texturePrefix) {
  const fs::path file = resources.assetDir() / (std::string(path) + ".xml");
  std::error_code ec;
  // The stamp is taken before the read, so a file rewritten in between is kept under its older
  // stamp and read again next time.
  const auto written = fs::last_write_time(file, ec);
  const auto size = ec ? 0 : fs::file_size(file, ec);
  if (ec) {
    Log::warning("Clip not found: " + std::string(path));
    return nullptr;
  }
  // The prefix belongs in the key because it is baked into the cached sprite names.
  auto key = std::make_pair(file, std::string(texturePrefix));
  if (const auto it = cache().find(key);
      it != cache().end() && it->second.written == written && it->second.size == size) {
    return it->second.animation;
  }

  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  std::string error = "cannot be read";
  auto parsed = in.is_open() ? ClipFile::parse(text.str(), &error) : std::nullopt;
  if (!parsed) {
    Log::warning("Clip " + std::string(path) + " is broken: " + error);
    return nullptr;
  }
  for (auto& movie : parsed->movies) {
    for (auto& part : movie.parts) {
      if (!part.sprite.empty())
        part.sprite = spriteNameFor(resources, std::string(texturePrefix) + part.sprite);
    }
  }
  auto animation = std::make_shared<const ClipAnimation>(std::string(path), std::move(*parsed));
  cache()[std::move(key)] = CacheEntry{written, size, animation};
  return animation;
}

}  // namespace bingo::platform
