#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace bingo::platform {

// The persistent data folder, checked and claimed for one run. The claim is an
// exclusive lock on a file in the folder, held as long as this object lives; the
// system drops it when the process ends however it ends, so a killed run never
// leaves the folder locked.
class DataFolder {
 public:
  static constexpr const char* kLockFile = "zibbo.lock";

  enum class Problem { None, Unusable, InUse };
  struct Claim {
    std::unique_ptr<DataFolder> folder;  // null when the folder cannot be used
    Problem problem = Problem::None;
    std::string message;  // for the player: what is wrong and what to do
  };

  // Creates the folder when it is missing, makes sure it is a folder, and locks it.
  // A folder that is there but read-only is usable (the game reads its saves and says
  // that it cannot save); one that is not a folder, or a link to nothing, is not.
  static Claim claim(const std::filesystem::path& dir);

  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}

  std::filesystem::path path_;
  int lockFd_ = -1;  // -1: no lock (a read-only folder where none could be made)
};

}  // namespace bingo::platform
