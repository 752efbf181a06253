#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace bingo::data {

// Something the player must be told about their saved progress: a file set aside, a
// file that cannot be read for now, saving that fails or works again.
struct SaveNotice {
  std::string cause;  // one notice per cause in a run
  std::string title;
  std::string text;
  std::string path;  // the file or folder it is about (may be empty)
};

// The notices waiting to be shown over the lobby, oldest first.
class SaveNotices {
 public:
  // Queued unless a notice of the same cause was raised before in this run.
  void raise(SaveNotice notice);
  [[nodiscard]] bool pending() const { return !queue_.empty(); }
  std::optional<SaveNotice> take();

 private:
  std::set<std::string> raised_;
  std::deque<SaveNotice> queue_;
};

// Why a write failed, in the player's terms.
enum class WriteTrouble { DiskFull, ReadOnly, Other };
[[nodiscard]] WriteTrouble writeTroubleOf(int errnum);

// The notices' words.
namespace notices {
[[nodiscard]] SaveNotice progressSetAside(const std::filesystem::path& keptAs);
[[nodiscard]] SaveNotice progressLeftInPlace(const std::filesystem::path& file);
[[nodiscard]] SaveNotice progressNotReadableNow(const std::filesystem::path& file, int errnum);
[[nodiscard]] SaveNotice progressReadableAgain(const std::filesystem::path& file);
[[nodiscard]] SaveNotice saveFailed(int errnum, const std::filesystem::path& folder);
[[nodiscard]] SaveNotice savingBack();
[[nodiscard]] SaveNotice settingsSetAside(const std::filesystem::path& keptAs);
[[nodiscard]] SaveNotice settingsNotKept(const std::string& why);
}  // namespace notices

}  // namespace bingo::data
