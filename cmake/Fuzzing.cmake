# The fuzz build instruments every library, not only the fuzz targets: libFuzzer can
# only steer towards code that reports its coverage, and the parsers live in the
# libraries. The sanitizers run in the same code, so a finding is a crash, not a guess.
if(BINGO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BINGO_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
