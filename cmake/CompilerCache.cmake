# ccache when the machine has it: a rebuild of unchanged sources costs almost nothing,
# and a machine without it builds as before. A launcher given on the command line wins.
option(BINGO_CCACHE "Compile through ccache when it is installed" ON)
if(BINGO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(BINGO_CCACHE_PROGRAM ccache)
  if(BINGO_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${BINGO_CCACHE_PROGRAM}")
  endif()
endif()
