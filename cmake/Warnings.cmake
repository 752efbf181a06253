# One place for the project's warning flags.
function(bingo_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Wsuggest-override -Wpedantic)
  if(BINGO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
