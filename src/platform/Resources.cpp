/*
 * Turns resource names into files under one asset folder by trying a fixed list of extensions in
 * order. Sprites are then measured from the SVG root element or the PNG header, without drawing
 * them. Each lookup asks the disk again; only sprite sizes are remembered.
 */
#include "platform/Resources.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/XmlDocument.h"

namespace bingo::platform {
namespace fs = std::filesystem;

Resources::Resources(fs::path assetDir) : assetDir_(std::move(assetDir)) {}

// The order of exts is the precedence: with both coin.svg and coin.png present, the sprite lookup
// gives the SVG. The extension is appended, not replaced, so a dot inside a name survives. The
// error_code form makes a path that cannot be examined count as missing instead of throwing.
std::optional<fs::path> Resources::firstExisting(const fs::path& base,
                                                 std::initializer_list<const char*> exts) const {
  std::error_code ec;
  for (const char* ext : exts) {
    fs::path p = base;
    p += ext;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) const {
  // The empty last entry lets a path that already carries its extension load: "a/b.xml" is tried
  // as "a/b.xml.xml" and "a/b.xml.txt", then as it stands.
  const auto file = firstExisting(assetDir_ / path, {".xml", ".txt", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<fs::path> Resources::spriteFile(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  return firstExisting(assetDir_ / "sprites" / name, {".svg", ".png"});
}

std::optional<fs::path> Resources::soundFile(std::string_view path) const {
  if (path.empty()) return std::nullopt;
  return firstExisting(assetDir_ / path, {".ogg", ".wav"});
}

std::optional<fs::path> Resources::fontFile(FontFace face) const {
  // The fonts come from Debian's font packages; a copy in the asset folder wins, so a
  // phone build can carry its own.
  const char* own =
      face == FontFace::Display ? "fonts/Dosis-ExtraBold.otf" : "fonts/Lato-Black.ttf";
  const char* system = face == FontFace::Display
                           ? "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
                           : "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
  std::error_code ec;
  if (fs::is_regular_file(assetDir_ / own, ec)) return assetDir_ / own;
  if (fs::is_regular_file(system, ec)) return fs::path(system);
  return std::nullopt;
}

namespace {
Vec3 readSvgSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  const auto doc = XmlDocument::parse(ss.str());
  if (!doc) return {};
  const XmlElement svg = doc->root();
  auto w = svg.floatAttribute("width");
  auto h = svg.floatAttribute("height");
  // One missing dimension is enough to come here, and the view box then replaces both, so width
  // and height never come from different sources.
  if (!w || !h) {
    // Fall back to the view box: "minX minY width height".
    std::istringstream vb(svg.attribute("viewBox"));
    double x = 0, y = 0, vw = 0, vh = 0;
    if (vb >> x >> y >> vw >> vh) {
      w = vw;
      h = vh;
    }
  }
  if (!w || !h) return {};
  return {static_cast<float>(*w / 100.0), static_cast<float>(*h / 100.0), 0};
}

Vec3 readPngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A PNG starts with 8 signature bytes, then the first chunk's length and type, 4 bytes each;
  // width follows at byte 16 and height at 20, both big-endian. Bytes 0, 0, 1, 0 read as 256,
  // which gives 2.56 units.
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  auto be32 = [&](std::size_t at) {
    return (static_cast<std::uint32_t>(header[at]) << 24) |
           (static_cast<std::uint32_t>(header[at + 1]) << 16) |
           (static_cast<std::uint32_t>(header[at + 2]) << 8) | header[at + 3];
  };
  return {static_cast<float>(be32(16)) / 100.0f, static_cast<float>(be32(20)) / 100.0f, 0};
}
}  // namespace

Vec3 Resources::spriteSize(const std::string& name) const {
  if (auto it = spriteSizes_.find(name); it != spriteSizes_.end()) return it->second;
  Vec3 size;
  if (const auto file = spriteFile(name)) {
    size = file->extension() == ".svg" ? readSvgSize(*file) : readPngSize(*file);
  }
  // A missing sprite is stored as a zero size too, so a file added later goes unseen by this
  // object.
  spriteSizes_[name] = size;
  return size;
}

fs::path defaultAssetDir(const char* argv0) {
  std::error_code ec;
  if (argv0 != nullptr) {
    const fs::path beside = fs::absolute(argv0, ec).parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside;
  }
#ifdef BINGO_ASSET_DIR
  return fs::path(BINGO_ASSET_DIR);
#else
  return fs::path("assets");
#endif
}

}  // namespace bingo::platform
