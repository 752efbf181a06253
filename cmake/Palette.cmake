# The game's colours live in assets/palette.txt, which the art generators read too. This
# turns the file into the header palette/Palette.h (constexpr colours kName for each name)
# when CMake configures; editing the file re-runs the configuration.
function(bingo_palette_header palette_file out_dir)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${palette_file}")
  file(STRINGS "${palette_file}" lines)
  set(hex "[0-9a-f]")
  set(body "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9]*)[ \t]+#(${hex}${hex}${hex}${hex}${hex}${hex})(${hex}${hex})?([ \t]|$)")
      message(FATAL_ERROR "${palette_file}: expected 'name #rrggbb': ${line}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(rgb "${CMAKE_MATCH_2}")
    set(alpha "${CMAKE_MATCH_3}")
    string(SUBSTRING "${name}" 0 1 first)
    string(SUBSTRING "${name}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    if(alpha STREQUAL "")
      string(APPEND body "inline constexpr platform::Color k${first}${rest} = platform::Color::hex(0x${rgb});\n")
    else()
      string(APPEND body "inline constexpr platform::Color k${first}${rest} = platform::Color::hex(0x${rgb}, 0x${alpha});\n")
    endif()
  endforeach()
  set(text "// Made by cmake/Palette.cmake from assets/palette.txt: edit that file, not this one.
#pragma once

#include \"platform/Math.h\"

namespace bingo::palette {
${body}}  // namespace bingo::palette
")
  # Written only when it changes, so a re-configuration rebuilds nothing.
  file(WRITE "${out_dir}/palette/Palette.h.new" "${text}")
  configure_file("${out_dir}/palette/Palette.h.new" "${out_dir}/palette/Palette.h" COPYONLY)
  file(REMOVE "${out_dir}/palette/Palette.h.new")
endfunction()
