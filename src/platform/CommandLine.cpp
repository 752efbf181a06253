/*
 * Reads the arguments from left to right into one CommandLine. The first bad argument ends the
 * parse with a message in error and an empty result, so a caller never gets half-read options.
 * When an option is repeated, the last value wins.
 */
#include "platform/CommandLine.h"

#include <charconv>

namespace bingo::platform {

const char* CommandLine::usage() {
  return "usage: bingo [--headless] [--data-dir DIR] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"]\n"
         "             [--device WxH@DPI] [--videos ready|none|fail] [--store sandbox|off]\n"
         "             [--script FILE|-] [--autoplay ROUNDS] [--verbose]\n"
         "Standard error shows warnings and errors; --verbose shows every log line.\n"
         "log.txt in the data folder always keeps every line.\n";
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the value, so the loop's own increment then passes it: for "--seed 7" at i = 0
    // it returns "7" and leaves i at 1. Call it once per option. The value is taken whatever it
    // looks like, so "--data-dir --headless" names a folder "--headless".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still fails the whole parse.
      cl.help = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--data-dir") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      if (v->empty()) {
        error = "--data-dir needs a folder, not an empty name";
        return std::nullopt;
      }
      cl.dataDir = *v;
    } else if (a == "--seed") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      std::uint64_t seed = 0;
      const auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      // from_chars stops at the first character that does not fit, so the end pointer has to be
      // checked too: "12x" reads 12 without an error but leaves p at the x. A minus sign, an empty
      // value or a number too large for 64 bits sets ec.
      if (ec != std::errc{} || p != v->data() + v->size()) {
        error = "--seed needs a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.seed = seed;
    } else if (a == "--now") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      cl.now = DateTime::parse(*v);
      // Covers text that DateTime::parse could not read; the empty optional would otherwise look
      // as if the option had not been given.
      if (!cl.now) {
        error = "--now needs \"YYYY-MM-DD HH:MM:SS\", not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--device") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      cl.device = DeviceInfo::parse(*v);
      if (!cl.device) {
        error = "--device needs WxH@DPI (e.g. 2560x1600@300), not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--videos") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      // The words must match exactly, so "Ready" is refused.
      if (*v == "ready") {
        cl.videos = VideoMode::Ready;
      } else if (*v == "none") {
        cl.videos = VideoMode::None;
      } else if (*v == "fail") {
        cl.videos = VideoMode::Fail;
      } else {
        error = "--videos is ready, none or fail";
        return std::nullopt;
      }
    } else if (a == "--store") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      if (*v == "sandbox") {
        cl.store = StoreMode::Sandbox;
      } else if (*v == "off") {
        cl.store = StoreMode::Off;
      } else {
        error = "--store is sandbox or off";
        return std::nullopt;
      }
    } else if (a == "--script") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      // Stored as given, including "-"; the file is not opened here.
      cl.script = *v;
    } else if (a == "--autoplay") {
      const auto* v = value();
      if (v == nullptr) return std::nullopt;
      int rounds = 0;
      const auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), rounds);
      // Unlike the seed, this is a signed int, so "-3" reads without an error and needs its own
      // test. 0 is accepted.
      if (ec != std::errc{} || p != v->data() + v->size() || rounds < 0) {
        error = "--autoplay needs a number of rounds";
        return std::nullopt;
      }
      cl.autoplay = rounds;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace bingo::platform
