// Any bytes given to the user data reader: no crash, and whatever it accepts comes back
// unchanged through a write and a read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/UserDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::data::decodeUserData;
  using bingo::data::encodeUserData;
  const auto record = decodeUserData(std::span<const std::uint8_t>(data, size));
  if (!record) return 0;
  const auto again = decodeUserData(encodeUserData(*record));
  if (!again || !(*again == *record)) std::abort();
  return 0;
}
