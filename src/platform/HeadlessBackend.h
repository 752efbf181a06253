#pragma once

#include <filesystem>
#include <memory>

#include "platform/Backend.h"

namespace bingo::platform {

// The back end of headless runs and tests: no window, no sound device.
std::unique_ptr<Backend> makeHeadlessBackend(const std::filesystem::path& assetDir);

}  // namespace bingo::platform
