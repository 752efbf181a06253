#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Device.h"

namespace bingo::platform {

enum class VideoMode { Ready, None, Fail };
enum class StoreMode { Sandbox, Off };

// The game's command line (a public interface: scripts and CI use it).
struct CommandLine {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;
  std::optional<DeviceInfo> device;
  VideoMode videos = VideoMode::Ready;
  StoreMode store = StoreMode::Sandbox;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<int> autoplay;
  bool help = false;
  // Every log line on standard error, not only warnings and errors.
  bool verbose = false;

  // nullopt with `error` set when an option is unknown or its value is malformed.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace bingo::platform
