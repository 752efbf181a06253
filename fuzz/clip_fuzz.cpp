// Any text given to the clip file reader: no crash; a rejected file says why, and an
// accepted one keeps its own rules (parents come first, names find what they name) and
// gives a pose at any frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/clip/ClipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::platform::ClipFile;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto clip = ClipFile::parse(text, &error);
  if (!clip) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (clip->movies.empty() || !(clip->fps > 0)) std::abort();
  for (const ClipFile::Movie& m : clip->movies) {
    if (clip->movie(m.linkage) != &m) std::abort();
    for (std::size_t i = 0; i < m.parts.size(); ++i) {
      const ClipFile::Layer& part = m.parts[i];
      if (part.parent >= static_cast<int>(i)) std::abort();
      (void)part.poseAt(-1.0f);
      for (const ClipFile::Key& k : part.keys) {
        (void)part.poseAt(static_cast<float>(k.frame));
        (void)part.poseAt(static_cast<float>(k.frame) + 0.5f);
      }
    }
    for (const ClipFile::Label& l : m.labels) {
      if (m.label(l.name) != &l || l.from < 0 || l.from > l.to) std::abort();
    }
  }
  return 0;
}
