#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Easing.h"

namespace bingo::platform {

// A clip file: small vector animations in our own XML, one file per exported animation
// ("Animations/bubbles.swf/bubbles" is assets/Animations/bubbles.swf/bubbles.xml).
//
//   <clip fps="30">
//     <movie linkage="bubbles">
//       <part name="b1" sprite="bubble" x="0" y="0" sx="1" sy="1" rot="0" alpha="1">
//         <key frame="0" y="-0.2" alpha="0" ease="easeOutQuad"/>
//         <key frame="30" y="0.4" alpha="1"/>
//       </part>
//       <part name="shine" sprite="shine" parent="b1" x="-0.03" y="0.03"/>
//       <part name="rig"/>
//       <label name="bubblesStart" from="0" to="30" end="loop"/>
//     </movie>
//   </clip>
//
// - A movie is found by its linkage name. Its parts are drawn in tree order: a part is
//   drawn over the parts before it, and a part with a `parent` (an earlier part of the
//   same movie) moves, turns, scales and fades with it and is drawn right after it.
// - `sprite` is a picture beside the clip file (the texture prefix is put in front); a
//   part without one draws nothing and only carries the parts under it.
// - Positions are world units (y up), rotations degrees counter-clockwise, alpha 0..1.
//   The part's attributes are its pose without keys; a key leaves out what does not
//   change: missing values come from the key before it (the first key's from the part).
// - Keys are in rising frame order; the pose between two keys follows the first key's
//   ease (the engine's easing names, "linear" when absent); before the first key and
//   after the last the pose holds.
// - A label plays the frames from..to on game time at the clip's fps; "loop" wraps from
//   `to` back to `from` (so a loop's last frame should match its first), "stop" holds
//   `to`. Labels of one movie share one timeline, so their ranges usually do not overlap.
struct ClipPose {
  float x = 0;
  float y = 0;
  float sx = 1;
  float sy = 1;
  float rot = 0;
  float alpha = 1;

  constexpr bool operator==(const ClipPose&) const = default;
};

struct ClipFile {
  struct Key {
    int frame = 0;
    ClipPose pose;
    Ease ease = Ease::Linear;
  };
  struct Layer {
    std::string name;
    std::string sprite;  // empty: a group
    int parent = -1;     // index of an earlier part, or -1 for the movie itself
    ClipPose rest;
    std::vector<Key> keys;

    // The pose at a (fractional) frame.
    [[nodiscard]] ClipPose poseAt(float frame) const;
  };
  struct Label {
    std::string name;
    int from = 0;
    int to = 0;
    bool loop = false;
  };
  struct Movie {
    std::string linkage;
    std::vector<Layer> parts;  // the <part> elements, in file order
    std::vector<Label> labels;

    [[nodiscard]] const Label* label(std::string_view name) const;
  };

  float fps = 30;
  std::vector<Movie> movies;

  [[nodiscard]] const Movie* movie(std::string_view linkage) const;

  // nullopt when the text is not a well-formed clip; error then says what is wrong.
  [[nodiscard]] static std::optional<ClipFile> parse(std::string_view text,
                                                     std::string* error = nullptr);
};

}  // namespace bingo::platform
