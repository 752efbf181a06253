#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/Log.h"

namespace bingo::platform {
namespace {

DataFolder::Claim unusable(const std::string& why) {
  return {nullptr, DataFolder::Problem::Unusable, why};
}

// Why `dir` is no folder we can keep the game's files in, or "" when it is one.
std::string folderProblem(const std::filesystem::path& dir) {
  const std::string name = "\"" + dir.string() + "\"";
  std::error_code ec;
  const auto link = std::filesystem::symlink_status(dir, ec);
  const auto target = std::filesystem::status(dir, ec);
  if (link.type() == std::filesystem::file_type::symlink &&
      target.type() == std::filesystem::file_type::not_found) {
    return "The data folder " + name + " is a link to something that does not exist.";
  }
  if (target.type() == std::filesystem::file_type::not_found) {
    std::filesystem::create_directories(dir, ec);
    if (ec) return "The data folder " + name + " could not be made (" + ec.message() + ").";
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    return "The data folder " + name + " is not a folder.";
  }
  return {};
}

}  // namespace

DataFolder::Claim DataFolder::claim(const std::filesystem::path& dir) {
  if (dir.empty()) return unusable("No data folder was given: the game needs one to save in.");
  if (std::string problem = folderProblem(dir); !problem.empty()) return unusable(problem);

  const std::filesystem::path lockPath = dir / kLockFile;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder may still hold a lock file from an earlier run; a lock can be
  // taken on a file opened only for reading.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    // Nothing can be written here at all, so a second copy could not overwrite saves
    // either; the game says it cannot save.
    Log::warning("data folder: no lock file (" + std::string(std::strerror(errno)) +
                 "); the folder cannot be written");
    return {std::unique_ptr<DataFolder>(new DataFolder(dir, -1)), Problem::None, {}};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return {nullptr, Problem::InUse,
              "Zibbo Bingo is already running with the data folder \"" + dir.string() +
                  "\". Close the other copy first: two copies would each save over the "
                  "other's progress."};
    }
    return unusable("The data folder \"" + dir.string() + "\" could not be locked (" +
                    std::strerror(error) + ").");
  }
  return {std::unique_ptr<DataFolder>(new DataFolder(dir, fd)), Problem::None, {}};
}

DataFolder::~DataFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace bingo::platform
