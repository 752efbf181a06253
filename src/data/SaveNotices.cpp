/*
 * Queues messages about loading and saving for the player and builds their texts. Each builder
 * returns a notice whose cause string identifies the kind of trouble; raise uses that cause to
 * drop repeats, and take hands the notices out in the order they were raised. The builders only
 * compose text, so a notice reaches the queue only when its result is passed to raise.
 */
#include "data/SaveNotices.h"

#include <cerrno>
#include <cstring>

namespace bingo::data {

// The cause stays in raised_ after take has removed the notice, so a save that fails at every
// change is told once in the life of this object. The cause is recorded before the notice is moved
// into the queue.
void SaveNotices::raise(SaveNotice notice) {
  if (!raised_.insert(notice.cause).second) return;
  queue_.push_back(std::move(notice));
}

std::optional<SaveNotice> SaveNotices::take() {
  if (queue_.empty()) return std::nullopt;
  SaveNotice next = std::move(queue_.front());
  queue_.pop_front();
  return next;
}

// Sorts an errno value by what the player can be told: a used-up quota counts as a full disk, and
// missing permission counts as read-only.
WriteTrouble writeTroubleOf(int errnum) {
  switch (errnum) {
    case ENOSPC:
    case EDQUOT:
      return WriteTrouble::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return WriteTrouble::ReadOnly;
    default:
      return WriteTrouble::Other;
  }
}

namespace notices {
namespace {
// Begins with a space because it is joined on after a finished sentence.
constexpr const char* kGoesOn =
    " The game goes on without saving, and tries again at every change.";
}  // namespace

SaveNotice progressSetAside(const std::filesystem::path& keptAs) {
  return {"load:set-aside", "New game started",
          "Your progress file could not be read. It was kept as the file below, and a new "
          "game started.",
          keptAs.string()};
}

SaveNotice progressLeftInPlace(const std::filesystem::path& file) {
  return {"load:left-in-place", "Progress not loaded",
          "Your progress file could not be read, nor moved out of the way. It was left as it "
          "is, and this game is not saved, so nothing is written over it.",
          file.string()};
}

// The strerror text is copied into a string at once, since a later call may overwrite its buffer.
SaveNotice progressNotReadableNow(const std::filesystem::path& file, int errnum) {
  return {"load:waiting", "Progress not loaded",
          "Your progress file could not be opened (" + std::string(std::strerror(errnum)) +
              "). It was left as it is. This game is not saved; your progress is loaded as "
              "soon as the file can be read.",
          file.string()};
}

SaveNotice progressReadableAgain(const std::filesystem::path& file) {
  return {"load:back", "Progress loaded",
          "Your progress file can be read again: your saved progress is back, and the game "
          "saves again.",
          file.string()};
}

// Each kind of failure has its own cause, so a full disk followed by a read-only folder gives two
// notices, while a second full disk gives none.
SaveNotice saveFailed(int errnum, const std::filesystem::path& folder) {
  switch (writeTroubleOf(errnum)) {
    case WriteTrouble::DiskFull:
      return {"save:disk-full", "Progress not saved",
              std::string("Your progress could not be saved: the disk is full.") + kGoesOn,
              folder.string()};
    case WriteTrouble::ReadOnly:
      return {"save:read-only", "Progress not saved",
              std::string("Your progress could not be saved: the game's data folder is "
                          "read-only.") +
                  kGoesOn,
              folder.string()};
    case WriteTrouble::Other:
      break;
  }
  // Some failures come without the system's word for them.
  const std::string why = errnum != 0 ? " (" + std::string(std::strerror(errnum)) + ")" : "";
  // With errnum 0 the bracketed part is empty and the sentence simply ends after "saved";
  // otherwise the system's wording stands before the full stop.
  return {"save:other", "Progress not saved",
          "Your progress could not be saved" + why + "." + kGoesOn, folder.string()};
}

SaveNotice savingBack() {
  return {"save:back", "Progress saved", "Saving works again: your progress is saved.", {}};
}

SaveNotice settingsSetAside(const std::filesystem::path& keptAs) {
  return {"prefs:set-aside", "Settings reset",
          "Your settings file could not be read. It was kept as the file below; the sound "
          "switches and your player name started afresh.",
          keptAs.string()};
}

// The reason arrives as ready text, not as an errno value, and the last field is empty because
// there is no path to show.
SaveNotice settingsNotKept(const std::string& why) {
  return {"prefs:memory",
          "Settings not saved",
          "Your settings file could not be opened (" + why +
              "). Your settings are kept until you close the game, but not saved.",
          {}};
}

}  // namespace notices
}  // namespace bingo::data
