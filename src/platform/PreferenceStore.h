#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace bingo::platform {

// The key-value store of small facts (flags, dates as text, counters). Keys are
// case-sensitive; each holds either a 32-bit integer or a text. Backed by SQLite in
// the data folder; every write is committed at once, so nothing is lost on a crash.
class PreferenceStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  // Opens (or creates) the database file. A file that cannot be opened as a
  // database is moved aside with a log line and a new one is started, so the game
  // still runs; if even that fails the store works in memory for this run.
  explicit PreferenceStore(const std::filesystem::path& file);
  // An in-memory store, for tests.
  PreferenceStore();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  [[nodiscard]] bool hasKey(const std::string& key) const;
  // An absent key (or one holding text) reads 0.
  [[nodiscard]] std::int32_t getInt(const std::string& key) const;
  // An absent key reads ""; a key holding an integer reads its decimal text.
  [[nodiscard]] std::string getString(const std::string& key) const;
  // Each write is logged when it fails and answers whether it was committed (the game
  // goes on either way; the script's `pref` reports it).
  bool setInt(const std::string& key, std::int32_t value);
  bool setString(const std::string& key, const std::string& value);
  bool deleteKey(const std::string& key);

  // Every stored key with its value, sorted by key (for the script interface).
  [[nodiscard]] std::map<std::string, Value> all() const;

  // What went wrong with the file, so the game can tell the player.
  struct Trouble {
    // The unreadable file moved aside at start.
    std::optional<std::filesystem::path> setAside;
    // Why the file could not be used at all (the store then lives in memory), and the
    // system's error number for it (0 when it has none).
    std::string notKept;
    int notKeptErrno = 0;
    // Writes that failed so far, and the system's error number of the last one.
    int failedWrites = 0;
    int lastWriteErrno = 0;
  };
  [[nodiscard]] const Trouble& trouble() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bingo::platform
