#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/Log.h"

namespace bingo::platform {
namespace {

constexpr const char* kMemory = ":memory:";

std::string utf8Path(const std::filesystem::path& file) {
  // SQLite takes UTF-8 file names on every platform.
  const std::u8string u8 = file.u8string();
  return {u8.begin(), u8.end()};
}

std::string quoted(const std::string& key) {
  return "'" + key + "'";
}

// Resets the statement when the call is done with it, however it leaves.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  // The text is only read while the statement steps, before this guard resets it,
  // so SQLite need not copy it (a null destructor means "static").
  bool bindText(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), nullptr) ==
           SQLITE_OK;
  }
  bool bindInt(int index, std::int32_t value) {
    return sqlite3_bind_int(stmt_, index, value) == SQLITE_OK;
  }
  bool bindNull(int index) { return sqlite3_bind_null(stmt_, index) == SQLITE_OK; }
  int step() { return sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  if (text == nullptr) return {};
  // Counted, not NUL-terminated, so a stored NUL survives the round trip.
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

PreferenceStore::Value columnValue(sqlite3_stmt* stmt, int ivalColumn, int svalColumn) {
  if (sqlite3_column_type(stmt, ivalColumn) != SQLITE_NULL) {
    return sqlite3_column_int(stmt, ivalColumn);
  }
  return columnText(stmt, svalColumn);
}

// "20260105-093000" in local time, for the name of a file moved aside.
std::string fileStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Moves the unreadable file (and any journal beside it, which would otherwise be
// replayed into the new database) out of the way. Nothing when it is still there.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::filesystem::path aside = file;
  aside += ".unreadable-" + fileStamp();
  // Two failures within one second must not overwrite the first file kept.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = file;
    aside += ".unreadable-" + fileStamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log::warning("preferences: could not move " + utf8Path(file) + " aside: " + ec.message());
    return std::nullopt;
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    if (!std::filesystem::exists(side, ec)) continue;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    std::filesystem::rename(side, sideAside, ec);
  }
  Log::warning("preferences: " + utf8Path(file) + " could not be read; moved to " +
               utf8Path(aside) + " and starting afresh");
  return aside;
}

// The system's error number for a failure, in the terms of a file write: a full disk
// and a read-only file have their own SQLite codes.
int systemErrno(sqlite3* db) {
  if (db == nullptr) return 0;
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_FULL:
      return ENOSPC;
    case SQLITE_READONLY:
      return EROFS;
    default:
      break;
  }
  return sqlite3_system_errno(db);
}

}  // namespace

struct PreferenceStore::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* all = nullptr;
  PreferenceStore::Trouble trouble;
  // The error number of the last open that failed.
  int openErrno = 0;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() { close(); }

  // Opens the database and checks it is whole; on failure leaves nothing open and
  // says why in error.
  bool open(const std::string& name, std::string& error) {
    close();
    const int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      openErrno = systemErrno(db);
      close();
      return false;
    }
    sqlite3_busy_timeout(db, 1000);
    if (!check(error) ||
        !exec("PRAGMA synchronous = FULL;"
              "CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, ival INTEGER, sval TEXT);",
              error) ||
        !prepare("SELECT 1 FROM prefs WHERE key = ?1", has, error) ||
        !prepare("SELECT ival, sval FROM prefs WHERE key = ?1", get, error) ||
        !prepare("INSERT OR REPLACE INTO prefs(key, ival, sval) VALUES(?1, ?2, ?3)", set, error) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", remove, error) ||
        !prepare("SELECT key, ival, sval FROM prefs ORDER BY key", all, error)) {
      close();
      return false;
    }
    return true;
  }

  void close() {
    for (sqlite3_stmt** stmt : {&has, &get, &set, &remove, &all}) {
      sqlite3_finalize(*stmt);
      *stmt = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
  }

  // A damaged file can open and even answer simple queries, so look at every page.
  bool check(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (!prepare("PRAGMA quick_check", stmt, error)) return false;
    const int rc = sqlite3_step(stmt);
    const std::string verdict = rc == SQLITE_ROW ? columnText(stmt, 0) : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (verdict == "ok") return true;
    error = verdict;
    return false;
  }

  bool exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
  }

  bool prepare(const char* sql, sqlite3_stmt*& stmt, std::string& error) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
  }

  // Logs the failure; false, for the caller to hand on.
  bool fail(const std::string& what) const {
    Log::warning("preferences: " + what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
    return false;
  }
  // A write that did not reach the file is counted, for the game to tell the player.
  bool failWrite(const std::string& what) {
    ++trouble.failedWrites;
    trouble.lastWriteErrno = systemErrno(db);
    return fail(what);
  }
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : impl_(std::make_unique<Impl>()) {
  const std::string name = utf8Path(file);
  std::string error;
  if (impl_->open(name, error)) return;
  Log::warning("preferences: cannot open " + name + ": " + error);
  impl_->trouble.setAside = moveAside(file);
  if (impl_->trouble.setAside && impl_->open(name, error)) return;
  impl_->trouble.notKept = error;
  impl_->trouble.notKeptErrno = impl_->openErrno;
  if (!impl_->open(kMemory, error)) {
    Log::warning("preferences: no database at all (" + error + "); nothing will be kept");
    return;
  }
  Log::warning("preferences: kept in memory for this run; changes will not be saved");
}

PreferenceStore::PreferenceStore() : impl_(std::make_unique<Impl>()) {
  std::string error;
  if (!impl_->open(kMemory, error)) Log::warning("preferences: no in-memory database: " + error);
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::hasKey(const std::string& key) const {
  if (!impl_->has) return false;
  Use use(impl_->has);
  if (!use.bindText(1, key)) return false;
  const int rc = use.step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->fail("could not read " + quoted(key));
  return rc == SQLITE_ROW;
}

std::int32_t PreferenceStore::getInt(const std::string& key) const {
  if (!impl_->get) return 0;
  Use use(impl_->get);
  if (!use.bindText(1, key)) return 0;
  const int rc = use.step();
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) impl_->fail("could not read " + quoted(key));
    return 0;
  }
  const Value value = columnValue(impl_->get, 0, 1);
  const auto* number = std::get_if<std::int32_t>(&value);
  return number ? *number : 0;
}

std::string PreferenceStore::getString(const std::string& key) const {
  if (!impl_->get) return {};
  Use use(impl_->get);
  if (!use.bindText(1, key)) return {};
  const int rc = use.step();
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) impl_->fail("could not read " + quoted(key));
    return {};
  }
  const Value value = columnValue(impl_->get, 0, 1);
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

bool PreferenceStore::setInt(const std::string& key, std::int32_t value) {
  if (!impl_->set) return impl_->failWrite("could not write " + quoted(key));
  Use use(impl_->set);
  if (!use.bindText(1, key) || !use.bindInt(2, value) || !use.bindNull(3) ||
      use.step() != SQLITE_DONE) {
    return impl_->failWrite("could not write " + quoted(key));
  }
  return true;
}

bool PreferenceStore::setString(const std::string& key, const std::string& value) {
  if (!impl_->set) return impl_->failWrite("could not write " + quoted(key));
  Use use(impl_->set);
  if (!use.bindText(1, key) || !use.bindNull(2) || !use.bindText(3, value) ||
      use.step() != SQLITE_DONE) {
    return impl_->failWrite("could not write " + quoted(key));
  }
  return true;
}

bool PreferenceStore::deleteKey(const std::string& key) {
  if (!impl_->remove) return impl_->failWrite("could not delete " + quoted(key));
  Use use(impl_->remove);
  if (!use.bindText(1, key) || use.step() != SQLITE_DONE) {
    return impl_->failWrite("could not delete " + quoted(key));
  }
  return true;
}

const PreferenceStore::Trouble& PreferenceStore::trouble() const {
  return impl_->trouble;
}

std::map<std::string, PreferenceStore::Value> PreferenceStore::all() const {
  std::map<std::string, Value> out;
  if (!impl_->all) return out;
  Use use(impl_->all);
  int rc = SQLITE_ROW;
  while ((rc = use.step()) == SQLITE_ROW) {
    out.emplace(columnText(impl_->all, 0), columnValue(impl_->all, 1, 2));
  }
  if (rc != SQLITE_DONE) impl_->fail("could not list the keys");
  return out;
}

}  // namespace bingo::platform
