#include "data/GameDataController.h"

#include "platform/Analytics.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "data/PlayerOptions.h"
#include "data/PrefKeys.h"
#include "data/Saturating.h"
#include "data/UiMode.h"
#include "data/UserDataFile.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Singleton.h"

namespace bingo::data {
namespace {

namespace Log = platform::Log;
using platform::DateTime;

using Instance = platform::Singleton<GameDataController>;

// What a first start puts in the wallet.
constexpr std::int32_t kStartCoins = 100;
constexpr std::int32_t kStartTickets = 40;
constexpr std::int32_t kStartEnergy = 20;
constexpr std::int32_t kStartKeys = 20;

bool isLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The same date and time a calendar year earlier; 29 February becomes the 28th.
DateTime oneYearBefore(DateTime t) {
  const int year = t.year() - 1;
  const int day = t.month() == 2 && t.day() == 29 && !isLeapYear(year) ? 28 : t.day();
  return DateTime::fromCivil(year, t.month(), day, t.hour(), t.minute(), t.second());
}

// "20260301-120000", for the name of a file set aside.
std::string fileStamp(DateTime t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year(), t.month(), t.day(),
                t.hour(), t.minute(), t.second());
  return buf;
}

// The shortest text that reads back as the same float.
std::string floatText(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace

platform::Event GameDataController::onCoinsReduced;
platform::Event GameDataController::onWalletChanged;
platform::Event GameDataController::onMusicSwitched;

GameDataController* GameDataController::instance() {
  return Instance::get();
}

void GameDataController::awake() {
  // The social network is not initialised here: the game runs offline, so
  // FBInitCallBack would have nothing to complete.
  Instance::claimFirst(*this, true);  // a later copy destroys itself
}

void GameDataController::start() {
  // A duplicate is on its way out at the end of this frame.
  if (!Instance::holds(*this)) return;
  setCurTime(engine().clock().now());
  platform::Analytics::initialise();
  engine().keepScreenAwake(true);
  _userData = UserData{};
  loadUserData();
  if (!engine().dataDir().empty()) {
    const platform::PreferenceStore::Trouble& prefs = engine().prefs().trouble();
    if (prefs.setAside) _notices.raise(notices::settingsSetAside(*prefs.setAside));
    if (!prefs.notKept.empty()) {
      // A full disk or a read-only folder is said once, for every file.
      const bool sameAsSaves = writeTroubleOf(prefs.notKeptErrno) != WriteTrouble::Other;
      _notices.raise(sameAsSaves ? notices::saveFailed(prefs.notKeptErrno, engine().dataDir())
                                 : notices::settingsNotKept(prefs.notKept));
    }
  }
  findCurLevel();
  zeroRoundData();
  setFullUI();
  readSoundSettings();
  setName();
  noticePrefsTrouble();
}

void GameDataController::onDestroy() {
  Instance::release(*this);
}

void GameDataController::zeroRoundData() {
  roundCompleted = false;
  roundCoinsCount = 0;
  roundTicketsCount = 0;
  roundCratesCount = 0;
  roundExpCount = 0;
  roundBingosCount = 0;
}

void GameDataController::setFullUI() {
  const platform::DeviceInfo& device = engine().device();
  const UiMode mode = decideUiMode(device.width, device.height, device.dpi, isCropUI);
  Log::line("Getting device inches: " + floatText(mode.inches));
  isFullUI = mode.isFullUI;
  isCropUI = mode.isCropUI;
}

// --- the wallet ---

void GameDataController::addCoins(int count) {
  _coinsCount = saturatingAdd(_coinsCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::reduceCoins(int count) {
  _coinsCount = saturatingSub(_coinsCount, count);
  saveUserData();
  // After the save, so a handler that looks at the file or the balance sees the new one.
  onCoinsReduced.invoke();
  onWalletChanged.invoke();
}

void GameDataController::setCoinsCount(int count) {
  _coinsCount = count;
  saveUserData();
}

void GameDataController::addTickets(int count) {
  _ticketsCount = saturatingAdd(_ticketsCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::reduceTickets(int count) {
  _ticketsCount = saturatingSub(_ticketsCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::setTickestCount(int count) {
  _ticketsCount = count;
  saveUserData();
}

void GameDataController::addEnergy(int count) {
  _energyCount = saturatingAdd(_energyCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::reduceEnergy(int count) {
  _energyCount = saturatingSub(_energyCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::setEnergyCount(int count) {
  _energyCount = count;
  saveUserData();
}

void GameDataController::addKeys(int count) {
  _keysCount = saturatingAdd(_keysCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::reduceKeys(int count) {
  _keysCount = saturatingSub(_keysCount, count);
  saveUserData();
  onWalletChanged.invoke();
}

void GameDataController::setKeysCount(int count) {
  _keysCount = count;
  saveUserData();
}

void GameDataController::findCurLevel() {
  if (const int level = levelForExperience(progressDataList, _userExperience); level > 0) {
    curLevel = level;
  }
}

void GameDataController::checkLevelChanged() {
  const int before = curLevel;
  findCurLevel();
  if (curLevel != before) {
    levelChanged = true;
  } else if (!levelChanged) {
    return;
  }
  newThemeOpened = engine().hooks().unlockedOnLevel(curLevel);
}

ProgressData GameDataController::getLevelExpData(int level) const {
  if (level < 1 || level > static_cast<int>(progressDataList.size())) return {};
  return progressDataList[static_cast<std::size_t>(level - 1)];
}

void GameDataController::addUserExperience(int count) {
  // Without a table there is no cap: the experience is kept as it is earned.
  const std::int32_t earned = saturatingAdd(_userExperience, count);
  _userExperience =
      progressDataList.empty() ? earned : std::min(earned, progressDataList.back().maxExp);
  checkLevelChanged();
  saveUserData();
}

void GameDataController::setUserExperience(int count) {
  _userExperience = count;
  saveUserData();
  findCurLevel();
}

void GameDataController::addTotalGames(int count) {
  _totalGames = saturatingAdd(_totalGames, count);
  saveUserData();
}

void GameDataController::setTotalGamesCount(int count) {
  _totalGames = count;
  saveUserData();
}

void GameDataController::addTotalBingos(int count) {
  _totalBingos = saturatingAdd(_totalBingos, count);
  saveUserData();
}

void GameDataController::setTotalBingos(int count) {
  _totalBingos = count;
  saveUserData();
}

// --- the user data file ---

std::filesystem::path GameDataController::userDataPath() const {
  const std::filesystem::path& dir = engine().dataDir();
  return dir.empty() ? std::filesystem::path() : dir / "ud.dat";
}

namespace {
// Not damaged, only closed to us for the moment.
bool readableLater(int errnum) {
  return errnum == EACCES || errnum == EPERM || errnum == EBUSY || errnum == EAGAIN;
}
}  // namespace

void GameDataController::loadUserData() {
  const std::filesystem::path path = userDataPath();
  if (path.empty()) {
    startAsNewPlayer();
    return;
  }
  // A save cut off by a kill leaves its temporary file; ud.dat itself is whole. This
  // run holds the data folder's lock, so no other copy is writing it.
  std::error_code ec;
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  if (std::filesystem::remove(tmp, ec)) Log::line("user data: removed " + tmp.string());
  const auto status = std::filesystem::status(path, ec);
  // Only a file that is surely absent means a new player; one we cannot even look at
  // is treated as unreadable, so it is not written over.
  if (status.type() == std::filesystem::file_type::not_found) {
    startAsNewPlayer();
    return;
  }
  int error = 0;
  const auto bytes = readWholeFile(path, &error);
  if (!bytes && readableLater(error)) {
    Log::warning("user data: " + path.string() + " cannot be read for now (" +
                 std::strerror(error) + "); playing without saving until it can be");
    _waitingForFile = true;
    _notices.raise(notices::progressNotReadableNow(path, error));
    setNewPlayerWallet();
    return;
  }
  if (const auto record = bytes ? decodeUserData(*bytes) : std::nullopt) {
    takeRecord(*record);
    return;
  }
  setAsideUnreadableFile(path);
  startAsNewPlayer();
}

bool GameDataController::retryWaitingFile() {
  if (!_waitingForFile) return false;
  const std::filesystem::path path = userDataPath();
  int error = 0;
  const auto bytes = readWholeFile(path, &error);
  if (!bytes && readableLater(error)) return false;
  _waitingForFile = false;
  if (const auto record = bytes ? decodeUserData(*bytes) : std::nullopt) {
    Log::line("user data: " + path.string() + " can be read again; its progress is loaded");
    takeRecord(*record);
    findCurLevel();
    _notices.raise(notices::progressReadableAgain(path));
    onWalletChanged.invoke();
    return true;
  }
  // Gone meanwhile, or readable but damaged: the game this run played becomes the saved one.
  if (bytes || error != ENOENT) setAsideUnreadableFile(path);
  saveUserData();
  return true;
}

void GameDataController::takeRecord(const UserData& record) {
  _userData = record;
  _userExperience = record.userExperience;
  _coinsCount = record.coinsCount;
  _ticketsCount = record.ticketsCount;
  _energyCount = record.energyCount;
  _keysCount = record.keysCount;
  _totalGames = record.totalGames;
  _totalBingos = record.totalBingos;
}

void GameDataController::setNewPlayerWallet() {
  _userExperience = 0;
  _coinsCount = kStartCoins;
  _ticketsCount = kStartTickets;
  _energyCount = kStartEnergy;
  _keysCount = kStartKeys;
  _specialBonusUsedTime = oneYearBefore(engine().clock().now()).clamped();
  _totalGames = 0;
  _totalBingos = 0;
}

void GameDataController::startAsNewPlayer() {
  setNewPlayerWallet();
  saveUserData();
}

void GameDataController::setAsideUnreadableFile(const std::filesystem::path& path) {
  if (const auto aside = moveUnreadableFileAside(path)) {
    _notices.raise(notices::progressSetAside(*aside));
  } else {
    _savingBlocked = true;
    _notices.raise(notices::progressLeftInPlace(path));
  }
}

std::optional<std::filesystem::path> GameDataController::moveUnreadableFileAside(
    const std::filesystem::path& path) {
  const std::string stamp = fileStamp(engine().clock().now());
  std::filesystem::path aside = path;
  aside += ".unreadable-" + stamp;
  std::error_code ec;
  // A second bad file within the same second must not replace the first one kept.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = path;
    aside += ".unreadable-" + stamp + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    Log::warning("user data: " + path.string() + " could not be read nor moved to " +
                 aside.string() + " (" + ec.message() + "); playing this run without saving");
    return std::nullopt;
  }
  Log::warning("user data: " + path.string() + " could not be read; moved to " + aside.string() +
               " and starting as a new player");
  return aside;
}

void GameDataController::saveUserData() {
  _userData.userExperience = _userExperience;
  _userData.coinsCount = _coinsCount;
  _userData.ticketsCount = _ticketsCount;
  _userData.energyCount = _energyCount;
  _userData.keysCount = _keysCount;
  _userData.totalGames = _totalGames;
  _userData.totalBingos = _totalBingos;
  const std::filesystem::path path = userDataPath();
  // No data folder (tests): the wallet lives in memory only.
  if (path.empty() || _savingBlocked) return;
  // The file on the disk is the one to keep: read it again rather than write over it.
  if (_waitingForFile) {
    retryWaitingFile();
    return;
  }
  int error = 0;
  if (writeFileAtomically(path, encodeUserData(_userData), &error)) {
    if (_saveFailed) _notices.raise(notices::savingBack());
    _saveFailed = false;
    return;
  }
  _saveFailed = true;
  _notices.raise(notices::saveFailed(error, path.parent_path()));
}

void GameDataController::noticePrefsTrouble() {
  const platform::PreferenceStore::Trouble& trouble = engine().prefs().trouble();
  const std::filesystem::path& folder = engine().dataDir();
  if (folder.empty()) return;
  if (trouble.failedWrites > _prefsFailuresSeen) {
    _prefsFailuresSeen = trouble.failedWrites;
    _notices.raise(notices::saveFailed(trouble.lastWriteErrno, folder));
  }
}

void GameDataController::update(float /*dt*/) {
  noticePrefsTrouble();
}

// --- sound switches and the name ---

void GameDataController::readSoundSettings() {
  platform::PreferenceStore& prefs = engine().prefs();
  const auto readSwitch = [&prefs](const char* key) {
    if (prefs.hasKey(key)) return prefs.getInt(key) != 0;
    prefs.setInt(key, 1);
    return true;
  };
  musicOn = readSwitch(PrefKeys::kMusicOn);
  soundsOn = readSwitch(PrefKeys::kSoundsOn);
  voiceOn = readSwitch(PrefKeys::kVoiceOn);
  Options::load(engine());
  onMusicSwitched.invoke();
}

void GameDataController::setMusicOn(bool on) {
  engine().prefs().setInt(PrefKeys::kMusicOn, on ? 1 : 0);
  musicOn = on;
  onMusicSwitched.invoke();
}

void GameDataController::setSoundsOn(bool on) {
  engine().prefs().setInt(PrefKeys::kSoundsOn, on ? 1 : 0);
  soundsOn = on;
}

void GameDataController::setVoiceOn(bool on) {
  engine().prefs().setInt(PrefKeys::kVoiceOn, on ? 1 : 0);
  voiceOn = on;
}

void GameDataController::setName() {
  platform::PreferenceStore& prefs = engine().prefs();
  if (prefs.hasKey(PrefKeys::kUserName)) return;
  prefs.setString(PrefKeys::kUserName,
                  "Guest" + std::to_string(engine().random().gameplay().range(1111, 9998)));
}

void GameDataController::FBInitCallBack() {
  // The social network is never initialised in this offline game, so there is no
  // app-activation event to send, now or on resume.
}

}  // namespace bingo::data
