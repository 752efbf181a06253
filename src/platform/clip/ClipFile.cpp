/*
 * Parses clip XML into plain movies, parts, keys and labels, and works out a part's pose at a
 * given frame. parse walks the tree from the top down; each reader checks its element against what
 * has been read so far and fills in an error message, and the first failure drops the whole file.
 * The checks made here, such as rising key frames, parents that come first and a positive fps, are
 * what poseAt and the playback code rely on without testing again.
 */
#include "platform/clip/ClipFile.h"

#include <algorithm>
#include <cmath>

#include "platform/XmlDocument.h"

namespace bingo::platform {
namespace {

// Reads one optional number; false (with the error set) when present but not a number.
bool readFloat(const XmlElement& e, std::string_view name, float& out, std::string& error) {
  // An absent attribute counts as success and leaves `out` alone. That is how defaults and
  // inherited pose values survive, so callers must fill `out` beforehand.
  if (!e.hasAttribute(name)) return true;
  const auto v = e.floatAttribute(name);
  // Infinities and NaN are refused too, since either would spread through every interpolated pose.
  if (!v || !std::isfinite(*v)) {
    error = "<" + e.name() + "> " + std::string(name) + "=\"" + e.attribute(name) +
            "\" is not a number";
    return false;
  }
  out = static_cast<float>(*v);
  return true;
}

bool readPose(const XmlElement& e, ClipPose& pose, std::string& error) {
  // The chain stops at the first bad number, so `error` names that attribute; the values read
  // before it have already been written to `pose`.
  return readFloat(e, "x", pose.x, error) && readFloat(e, "y", pose.y, error) &&
         readFloat(e, "sx", pose.sx, error) && readFloat(e, "sy", pose.sy, error) &&
         readFloat(e, "rot", pose.rot, error) && readFloat(e, "alpha", pose.alpha, error);
}

bool readLayer(const XmlElement& e, const ClipFile::Movie& movie, ClipFile::Layer& part,
               std::string& error) {
  part.name = e.attribute("name");
  part.sprite = e.attribute("sprite");
  const std::string where = "movie \"" + movie.linkage + "\" part \"" + part.name + "\"";
  if (part.name.empty()) {
    error = where + " needs a name";
    return false;
  }
  // Names must be unique within a movie because `parent` refers to a part by name.
  for (const auto& other : movie.parts) {
    if (other.name == part.name) {
      error = where + " is named twice";
      return false;
    }
  }
  if (e.hasAttribute("parent")) {
    const std::string parent = e.attribute("parent");
    // Only the parts already read are searched, so a parent's index is below its child's. This
    // rules out cycles and self-parenting, and lets playback handle parts in one forward pass.
    const auto it = std::find_if(movie.parts.begin(), movie.parts.end(),
                                 [&](const ClipFile::Layer& p) { return p.name == parent; });
    if (it == movie.parts.end()) {
      error = where + " has no earlier part \"" + parent + "\" as parent";
      return false;
    }
    part.parent = static_cast<int>(it - movie.parts.begin());
  }
  if (!readPose(e, part.rest, error)) return false;
  // One running pose goes through all the keys, so an omitted attribute keeps its last value. With
  // a part at x=2, a key setting y=1 and a later key setting alpha=0, the second key's pose is
  // x=2, y=1, alpha=0.
  ClipPose pose = part.rest;
  for (const XmlElement& k : e.children()) {
    if (k.name() != "key") {
      error = where + " has an unknown <" + k.name() + ">";
      return false;
    }
    // A fresh key for each element means the ease is not inherited: it is linear again unless this
    // key names one.
    ClipFile::Key key;
    const auto frame = k.intAttribute("frame");
    if (!frame || *frame < 0) {
      error = where + " has a key without a frame";
      return false;
    }
    // Equal frames are refused as well as falling ones; poseAt divides by the distance between
    // neighbouring keys, which must not be zero.
    if (!part.keys.empty() && *frame <= part.keys.back().frame) {
      error = where + " has keys out of order at frame " + std::to_string(*frame);
      return false;
    }
    key.frame = *frame;
    if (k.hasAttribute("ease")) {
      const auto ease = easeFromName(k.attribute("ease"));
      if (!ease) {
        error = where + " has an unknown ease \"" + k.attribute("ease") + "\"";
        return false;
      }
      key.ease = *ease;
    }
    if (!readPose(k, pose, error)) return false;
    key.pose = pose;
    part.keys.push_back(key);
  }
  return true;
}

bool readLabel(const XmlElement& e, const ClipFile::Movie& movie, ClipFile::Label& label,
               std::string& error) {
  label.name = e.attribute("name");
  const std::string where = "movie \"" + movie.linkage + "\" label \"" + label.name + "\"";
  const auto from = e.intAttribute("from");
  const auto to = e.intAttribute("to");
  const std::string end = e.attribute("end");
  if (label.name.empty() || !from || !to || *from < 0 || *to < *from) {
    error = where + " needs a name and frames 0 <= from <= to";
    return false;
  }
  // `end` has no default: a label must state how it finishes.
  if (end != "loop" && end != "stop") {
    error = where + " must end with \"loop\" or \"stop\"";
    return false;
  }
  // A second label of the same name could never be reached, since lookup returns the first match.
  if (movie.label(label.name) != nullptr) {
    error = where + " is named twice";
    return false;
  }
  label.from = *from;
  label.to = *to;
  label.loop = end == "loop";
  return true;
}

bool readMovie(const XmlElement& e, const ClipFile& file, ClipFile::Movie& movie,
               std::string& error) {
  movie.linkage = e.attribute("linkage");
  if (movie.linkage.empty()) {
    error = "a movie has no linkage name";
    return false;
  }
  // `file` holds only the movies finished before this one, so the check cannot match the movie
  // being read.
  if (file.movie(movie.linkage) != nullptr) {
    error = "movie \"" + movie.linkage + "\" is defined twice";
    return false;
  }
  for (const XmlElement& c : e.children()) {
    const std::string tag = c.name();
    if (tag == "part") {
      ClipFile::Layer part;
      // A part joins the movie only after it has been read in full, so its own name is not among
      // those it is compared with.
      if (!readLayer(c, movie, part, error)) return false;
      movie.parts.push_back(std::move(part));
    } else if (tag == "label") {
      ClipFile::Label label;
      if (!readLabel(c, movie, label, error)) return false;
      movie.labels.push_back(std::move(label));
    } else {
      error = "movie \"" + movie.linkage + "\" has an unknown <" + tag + ">";
      return false;
    }
  }
  return true;
}

float lerpf(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

ClipPose ClipFile::Layer::poseAt(float frame) const {
  // From here on there is at least one key. The two range checks below then leave only frames
  // strictly between the first and last key, so a single key holds its pose at all frames.
  if (keys.empty()) return rest;
  if (frame <= static_cast<float>(keys.front().frame)) return keys.front().pose;
  if (frame >= static_cast<float>(keys.back().frame)) return keys.back().pose;
  // Finds the first key after `frame`. It is neither begin nor end here, so both neighbours exist;
  // a frame exactly on a middle key picks that key as `a`, with progress 0.
  const auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](float f, const Key& k) {
    return f < static_cast<float>(k.frame);
  });
  const Key& a = *(next - 1);
  const Key& b = *next;
  // The earlier key's ease shapes the whole stretch. With linear keys y=-0.2 at frame 0 and y=0.4
  // at frame 30, frame 15 gives t=0.5 and y=0.1.
  const float t = applyEase(
      a.ease, (frame - static_cast<float>(a.frame)) / static_cast<float>(b.frame - a.frame));
  return {lerpf(a.pose.x, b.pose.x, t),     lerpf(a.pose.y, b.pose.y, t),
          lerpf(a.pose.sx, b.pose.sx, t),   lerpf(a.pose.sy, b.pose.sy, t),
          lerpf(a.pose.rot, b.pose.rot, t), lerpf(a.pose.alpha, b.pose.alpha, t)};
}

// The pointer aims into `labels`, so it is valid only while that vector is neither changed nor
// destroyed.
const ClipFile::Label* ClipFile::Movie::label(std::string_view name) const {
  for (const auto& l : labels) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

const ClipFile::Movie* ClipFile::movie(std::string_view linkage) const {
  for (const auto& m : movies) {
    if (m.linkage == linkage) return &m;
  }
  return nullptr;
}

std::optional<ClipFile> ClipFile::parse(std::string_view text, std::string* error) {
  std::string why;
  // Callers may pass no error string; the message is then dropped and the result is still nullopt.
  const auto fail = [&](std::string message) -> std::optional<ClipFile> {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
  };
  const auto doc = XmlDocument::parse(text, &why);
  if (!doc) return fail(why);
  const XmlElement root = doc->root();
  if (root.name() != "clip") return fail("the root element is not <clip>");
  ClipFile file;
  if (!readFloat(root, "fps", file.fps, why)) return fail(why);
  // The lower bound matters to playback, which divides by fps when a loop wraps.
  if (file.fps <= 0 || file.fps > 240) return fail("fps must be above 0 and at most 240");
  for (const XmlElement& m : root.children()) {
    if (m.name() != "movie") return fail("<clip> has an unknown <" + m.name() + ">");
    Movie movie;
    if (!readMovie(m, file, movie, why)) return fail(why);
    file.movies.push_back(std::move(movie));
  }
  if (file.movies.empty()) return fail("no movie");
  return file;
}

}  // namespace bingo::platform
