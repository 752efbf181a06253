# The fuzz build: AddressSanitizer and UndefinedBehaviorSanitizer in everything (its tests
# are the sanitizer tests), and libFuzzer's coverage hooks in the game's libraries and the
# fuzz targets (BINGO_FUZZ_COVERAGE_FLAGS, added by src/ and fuzz/): libFuzzer can only
# steer towards code that reports its coverage, and the parsers live in the libraries.
# -O1 keeps the fuzzers fast and the asserts on.
if(BINGO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BINGO_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(BINGO_FUZZ_COVERAGE_FLAGS -O1 -fsanitize=fuzzer-no-link)
endif()
