// Any text as the store's pending-orders file: no crash, and the orders it yields come
// back unchanged through the file's writer and the reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/StoreSandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::platform::StoreSandbox;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto orders = StoreSandbox::parsePendingOrders(text);
  if (!orders) return 0;
  const auto again = StoreSandbox::parsePendingOrders(StoreSandbox::formatPendingOrders(*orders));
  if (!again || *again != *orders) std::abort();
  return 0;
}
