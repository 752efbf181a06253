// The game clock and the stored times of the daily bonus, the wheel's free spin and the
// one-time flags of the slot machine and the tournament hint.
#include <algorithm>

#include "data/GameDataController.h"
#include "data/PrefKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace bingo::data {
namespace {

using platform::DateTime;

constexpr std::int64_t kBonusIntervalSeconds = 24 * 3600;
constexpr std::int64_t kNeverCollectedHours = 25;
constexpr std::int64_t kWheelIntervalMinutes = 60;

}  // namespace

DateTime GameDataController::curTime() const {
  return myTimer != nullptr ? myTimer->now() : DateTime::minValue();
}

void GameDataController::setCurTime(DateTime time) {
  if (myTimer == nullptr)
    myTimer = std::make_unique<platform::GameClock>(engine().createRepeatingTimer());
  myTimer->set(time);
  if (openedTime == DateTime::minValue()) openedTime = time;
}

std::optional<DateTime> GameDataController::storedDate(const char* key) const {
  const platform::PreferenceStore& prefs = engine().prefs();
  if (!prefs.hasKey(key)) return std::nullopt;
  const std::string text = prefs.getString(key);
  if (auto date = DateTime::parse(text)) return date;
  platform::Log::warning(std::string("The stored date under \"") + key + "\" does not read (\"" +
                         text + "\"); taken as absent");
  return std::nullopt;
}

DateTime GameDataController::getSpecialBonusUsedTime() {
  SpecialBonusFix();
  return _specialBonusUsedTime;
}

void GameDataController::SpecialBonusFix() {
  if (engine().prefs().hasKey(PrefKeys::kFixed)) {
    setSpecialBonusUsedTime(engine().prefs().getString(PrefKeys::kFixedBonusTime));
  } else {
    setSpecialBonusUsedTime("firstTime");
    engine().prefs().setString(PrefKeys::kFixedBonusTime, engine().clock().now().toString());
  }
}

void GameDataController::setSpecialBonusUsedTime(const std::string& time) {
  const DateTime neverCollected = curTime().addHours(-kNeverCollectedHours).clamped();
  if (time == "firstTime") {
    _specialBonusUsedTime = neverCollected;
    return;
  }
  const std::optional<DateTime> stored = DateTime::parse(time);
  if (!stored) {
    // Absent or unreadable: as if never collected (the bonus is due).
    platform::Log::warning("The daily bonus's stored time does not read (\"" + time +
                           "\"); taken as never collected");
    _specialBonusUsedTime = neverCollected;
    return;
  }
  // A collection later than the game clock (the device clock was set back, or jumped
  // ahead and back) counts as collected now and is stored so: the wait is never more
  // than a day, and a stored time in the future cannot hold the bonus back for ever.
  if (*stored > curTime()) {
    platform::Log::line("The daily bonus's last collection " + stored->toString() +
                        " lies ahead of the clock; counted from " + curTime().toString());
    _specialBonusUsedTime = curTime();
    engine().prefs().setString(PrefKeys::kFixedBonusTime, curTime().toString());
    return;
  }
  _specialBonusUsedTime = *stored;
}

void GameDataController::setSpecialBonusFixed() {
  engine().prefs().setInt(PrefKeys::kFixed, 1);
}

void GameDataController::updateSpecialBonusTime() {
  _specialBonusUsedTime = curTime();
  engine().prefs().setString(PrefKeys::kFixedBonusTime, engine().clock().now().toString());
}

bool GameDataController::isBonusReady() const {
  return _specialBonusUsedTime.addSeconds(kBonusIntervalSeconds) <= curTime();
}

std::int64_t GameDataController::secondsUntilBonus() {
  const DateTime due = getSpecialBonusUsedTime().addSeconds(kBonusIntervalSeconds);
  return std::clamp<std::int64_t>(due.seconds - curTime().seconds, 0, kBonusIntervalSeconds);
}

bool GameDataController::haveFreeSpinFortune() {
  const std::optional<DateTime> last = storedDate(PrefKeys::kLastFreeFortuneSpin);
  if (!last) return true;
  const DateTime now = engine().clock().now();
  if (*last > now) {
    // A spin "taken in the future" (the device clock was set back): counted from now.
    engine().prefs().setString(PrefKeys::kLastFreeFortuneSpin, now.toString());
    return false;
  }
  return last->addMinutes(kWheelIntervalMinutes) <= now;
}

void GameDataController::SetTimeForWheel() {
  engine().prefs().setString(PrefKeys::kLastFreeFortuneSpin, engine().clock().now().toString());
}

DateTime GameDataController::getTimeForWheel() {
  const DateTime last = storedDate(PrefKeys::kLastFreeFortuneSpin).value_or(engine().clock().now());
  return last.addMinutes(kWheelIntervalMinutes).clamped();
}

bool GameDataController::hasFreeSpin() const {
  return engine().prefs().getString(PrefKeys::kFreeSpin) == "free";
}

void GameDataController::setFreeSpin(bool setTrue) {
  engine().prefs().setString(PrefKeys::kFreeSpin, setTrue ? "free" : "paid");
}

bool GameDataController::wasSlotsUsed(bool setTrue) {
  const bool used = engine().prefs().getString(PrefKeys::kSlotsUsed) == "used";
  if (used || !setTrue) return used;
  engine().prefs().setString(PrefKeys::kSlotsUsed, "used");
  return false;
}

void GameDataController::setTournamentShowed() {
  engine().prefs().setInt(PrefKeys::kTournamentTip, 1);
}

bool GameDataController::wasTournamentTutorialShowed() const {
  return engine().prefs().getInt(PrefKeys::kTournamentTip) == 1;
}

}  // namespace bingo::data
