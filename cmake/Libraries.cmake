# A library's headers are found only by the code that links it: each library exports
# <build>/include/<target>/ holding a single link to its own folder, so "round/X.h" resolves
# for the targets linked to bingo_round and for no others. tools/check-layering.py checks the
# arrows themselves.
function(bingo_library_headers target folder)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
