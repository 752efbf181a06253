# The fuzz build instruments every library, not only the fuzz targets: libFuzzer can
# only steer towards code that reports its coverage, and the parsers live in the
# libraries. AddressSanitizer and UndefinedBehaviorSanitizer run in the same code, so a
# finding is a crash, not a guess; the tests of this build are the sanitizer tests (the
# coverage hooks cost them little). -O1 keeps the fuzzers fast and the asserts on.
if(BINGO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BINGO_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
