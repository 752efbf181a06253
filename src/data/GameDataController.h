#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ProgressData.h"
#include "data/SaveNotices.h"
#include "data/UserData.h"
#include "platform/Behaviour.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/GameClock.h"

namespace bingo::data {

// The one long-lived data object: the wallet and lifetime totals (kept in the user data
// file, rewritten after every change), the sound switches and guest name (kept in the
// preference store), the layout flags and the ledger of the round being played. It
// survives scene changes; a second one destroys itself.
class GameDataController : public platform::Behaviour {
 public:
  // nullptr when there is none.
  [[nodiscard]] static GameDataController* instance();

  // After every coin deduction, once the file holds the new balance.
  static platform::Event onCoinsReduced;
  // After an add or reduce of coins, tickets, energy or keys: the lobby HUD refreshes
  // its labels. The set operations do not raise it.
  static platform::Event onWalletChanged;
  // The music switch was read or changed; the sound catalogue turns the music on or
  // off from `musicOn` (its turnMusicOn).
  static platform::Event onMusicSwitched;

  // The build is for the Amazon app store (only the store link reads it).
  bool isAmazon = false;

  // The round ledger: what the round being played has earned so far. Not saved.
  int selectedThemeId = 1;
  int themeMultiplier = 1;
  int ticketsCountToPlay = 1;
  bool roundCompleted = false;
  int roundCoinsCount = 0;
  int roundTicketsCount = 0;
  int roundCratesCount = 0;
  int roundExpCount = 0;
  int roundKeysCount = 0;
  // Bingos the player won this round: the results' headline only.
  int roundBingosCount = 0;
  int roundEnergyCount = 0;
  // Keys and energy are left alone: only the results dialog clears them, when it pays.
  void zeroRoundData();

  bool isFullUI = false;
  bool isCropUI = false;
  void setFullUI();

  // The wallet. Amounts are unbounded; callers check the balance before deducting.
  void addCoins(int count);
  void reduceCoins(int count);
  void setCoinsCount(int count);
  [[nodiscard]] int getCoinsCount() const { return _coinsCount; }
  void addTickets(int count);
  void reduceTickets(int count);
  void setTickestCount(int count);
  [[nodiscard]] int getTicketsCount() const { return _ticketsCount; }
  void addEnergy(int count);
  void reduceEnergy(int count);
  void setEnergyCount(int count);
  [[nodiscard]] int getEnergyCount() const { return _energyCount; }
  void addKeys(int count);
  void reduceKeys(int count);
  void setKeysCount(int count);
  [[nodiscard]] int getKeysCount() const { return _keysCount; }
  void addUserExperience(int count);
  void setUserExperience(int count);
  [[nodiscard]] int getUserExperience() const { return _userExperience; }
  void addTotalGames(int count);
  void setTotalGamesCount(int count);
  [[nodiscard]] int getTotalGames() const { return _totalGames; }
  void addTotalBingos(int count);
  void setTotalBingos(int count);
  [[nodiscard]] int getTotalBingos() const { return _totalBingos; }

  // The level table (row k is level k + 1) and the level computed from experience; 0
  // until the table has been read.
  std::vector<ProgressData> progressDataList;
  int curLevel = 0;
  // A level was gained and its dialogs have not run yet / that level unlocks a room.
  // Run-time flags, cleared by the screens that act on them.
  bool levelChanged = false;
  bool newThemeOpened = false;
  void findCurLevel();
  void checkLevelChanged();
  // The row of a level (1 .. number of rows); an empty row outside that range.
  [[nodiscard]] ProgressData getLevelExpData(int level) const;
  // Whether the level gained opens a room is asked through the engine's
  // isUnlockedOnLevel hook (the room map answers it).

  void loadUserData();
  void saveUserData();
  // While ud.dat cannot be read for now (permission denied) the game plays unsaved; this
  // reads it again and, once it can, takes the saved progress. True when it did.
  bool retryWaitingFile();

  // What the player is to be told about the saves (shown over the lobby).
  [[nodiscard]] SaveNotices& saveNotices() { return _notices; }

  bool musicOn = true;
  bool soundsOn = true;
  bool voiceOn = true;
  void readSoundSettings();
  void setMusicOn(bool on);
  void setSoundsOn(bool on);
  void setVoiceOn(bool on);
  // Gives the player a guest name the first time; an existing name is kept.
  void setName();

  // --- the game clock and the timed rewards (TimedRewards.cpp) ---
  // The game clock: the device's local time when the game started, one second further
  // per tick of its timer. It is not set again when the device clock changes.
  [[nodiscard]] platform::DateTime curTime() const;
  // The start of the shop offer's window; the minimum date-time until the clock is set.
  platform::DateTime openedTime = platform::DateTime::minValue();
  void setCurTime(platform::DateTime time);

  // The last daily-bonus collection, read again from the store.
  [[nodiscard]] platform::DateTime getSpecialBonusUsedTime();
  void SpecialBonusFix();
  // "firstTime": the game clock minus 25 hours; any other text: that stored date.
  void setSpecialBonusUsedTime(const std::string& time);
  void setSpecialBonusFixed();
  void updateSpecialBonusTime();
  [[nodiscard]] bool isBonusReady() const;
  // Seconds until the daily bonus is due on the game clock, never below 0 and never
  // above a day.
  [[nodiscard]] std::int64_t secondsUntilBonus();

  [[nodiscard]] bool haveFreeSpinFortune();
  void SetTimeForWheel();
  [[nodiscard]] platform::DateTime getTimeForWheel();
  [[nodiscard]] bool hasFreeSpin() const;
  void setFreeSpin(bool setTrue);
  bool wasSlotsUsed(bool setTrue);
  void setTournamentShowed();
  [[nodiscard]] bool wasTournamentTutorialShowed() const;

  // Rooms on the lobby map (the lobby sets it, the collections read it).
  int themesCount = 0;
  void FBInitCallBack();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;
  void update(float dt) override;

 private:
  [[nodiscard]] std::filesystem::path userDataPath() const;
  void setNewPlayerWallet();
  void startAsNewPlayer();
  void takeRecord(const UserData& record);
  // Sets an unreadable ud.dat aside (or, failing that, stops saving) and says so.
  void setAsideUnreadableFile(const std::filesystem::path& path);
  [[nodiscard]] std::optional<std::filesystem::path> moveUnreadableFileAside(
      const std::filesystem::path& path);
  // The preference store's failures so far become notices.
  void noticePrefsTrouble();

  // A stored date, or nullopt when the key is absent or its text does not parse (logged).
  [[nodiscard]] std::optional<platform::DateTime> storedDate(const char* key) const;

  std::unique_ptr<platform::GameClock> myTimer;
  UserData _userData;
  std::int32_t _userExperience = 0;
  std::int32_t _coinsCount = 0;
  std::int32_t _ticketsCount = 0;
  std::int32_t _energyCount = 0;
  std::int32_t _keysCount = 0;
  platform::DateTime _specialBonusUsedTime;
  std::int32_t _totalGames = 0;
  std::int32_t _totalBingos = 0;
  // An unreadable file could not be moved aside: this run must not write over it.
  bool _savingBlocked = false;
  // ud.dat could not be opened for now: it is read again instead of written.
  bool _waitingForFile = false;
  // The last save failed (saving working again is then worth a word).
  bool _saveFailed = false;
  int _prefsFailuresSeen = 0;
  SaveNotices _notices;
};

}  // namespace bingo::data
