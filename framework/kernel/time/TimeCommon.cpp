/*
 * Keeps the launch and login-day record and answers questions about the current day and week.
 * Construction loads the record, counts the launch and checks for a new day; from then on Update
 * runs a countdown to midnight and repeats the check. Day arithmetic goes through calendar day
 * numbers rather than spans of 86400 seconds. Changes to the stored record are followed by
 * saveData.
 */
#include "framework/kernel/time/TimeCommon.h"

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

namespace QV {

struct TimeCommon::TimeLocalData {
    std::int64_t iLastLoginTime = 0; ///< Of the last launch or day change that opened a new day.
    int iEnterCount = 0;
    // 0 until a first launch is recorded; CountLoginDay then sets it once.
    std::int64_t iFirstEnterTime = 0;

    REFLECT_RECORD(TimeLocalData, iLastLoginTime, iEnterCount, iFirstEnterTime)
};

REFLECT(TimeCommon, ModuleAbstract, ILoginDay, BNewDay, iEnterGameCount, StartCaptureTimer, CaptureTimer, GetDateTime,
        SecondsFormat, IsNewDay, GetDateBySecond, GetTodayZeroTime, GetWeekZeroTime, Pause, Resume, IsPausing)

namespace {

/// The last `length` characters of `fill` followed by the number.
std::string Padded(std::string_view fill, int number, std::size_t length) {
    // "00" and 7 make "007", cut to "07"; the min keeps a length beyond the text from underflowing
    // the start position.
    const std::string text = std::string(fill) + std::to_string(number);
    return text.substr(text.size() - std::min(length, text.size()));
}

} // namespace

TimeCommon::TimeCommon() {
    initLocalData();
    // The count stays at the largest int instead of overflowing.
    record().iEnterCount += record().iEnterCount < std::numeric_limits<int>::max() ? 1 : 0;
    saveData();
    // CheckNewDay counts only when it finds a new day, so without this call a second launch on the
    // same day would leave the login day at 0.
    CountLoginDay();
    CheckNewDay();
    bInitEnd = true;
}

void TimeCommon::Update(float, float realElapseSeconds) {
    _fNewDayCool -= realElapseSeconds;
    if (_fNewDayCool <= 0) {
        qv::events().Event(EnumEventType::Global_Event_NewDay);
        // Sets the countdown afresh from the clock, so errors in the summed frame times do not
        // build up from day to day.
        CheckNewDay();
    }
}

int TimeCommon::iEnterGameCount() { return record().iEnterCount; }

void TimeCommon::StartCaptureTimer(std::string_view key) {
    _iStartTime = _iLastTime = GetDateTime(false);
    qv::log().Dev("key =  {0} StartTime|LastTime = {1}", key, _iStartTime);
}

std::int64_t TimeCommon::CaptureTimer(std::string_view key) {
    const std::int64_t stamp = GetDateTime(false);
    // After a start at 1000, readings at 1500 and 2100 return 500 and 600, while the logged total
    // reaches 1100.
    const std::int64_t elapsed = stamp - std::exchange(_iLastTime, stamp);
    qv::log().Dev("key =  {0} all Time = {1},    dis Time(second) = {2}", key, stamp - _iStartTime,
                  double(elapsed) / 1000);
    return elapsed;
}

std::int64_t TimeCommon::GetDateTime(bool bSeconds) const {
    return Clock::Get().UnixMilliseconds() / (bSeconds ? 1000 : 1);
}

std::string TimeCommon::SecondsFormat(std::string_view format, int seconds, std::string_view fill) const {
    const int hours = seconds / 3600;
    std::string text = TString::Replace(
        format, "h", hours < 100 ? Padded(fill, hours, 2) : Padded("0000", hours, hours < 1000 ? 3 : 4));
    // For 3725 seconds, "h:m:s" takes 1, 62 % 60 = 2 and 5, which gives "01:02:05".
    text = TString::Replace(text, "m", Padded(fill, seconds / 60 % 60, fill.size()));
    return TString::Replace(text, "s", Padded(fill, seconds % 60, fill.size()));
}

bool TimeCommon::IsNewDay(std::int64_t iPreSecond) const {
    const DateTime then = GetDateBySecond(iPreSecond);
    // A stamp ahead of the clock does not count as a new day, as happens when the clock is set
    // back.
    return GetDateTime(true) >= iPreSecond && (now().Day != then.Day || now().Month != then.Month);
}

std::int64_t TimeCommon::GetTodayZeroTime(std::int64_t iSecond) const {
    return DateTime::StartOfDay((iSecond == 0 ? now() : GetDateBySecond(iSecond)).dayNumber());
}

std::int64_t TimeCommon::GetTodayZeroTime(std::string_view sTime) const {
    const auto date = sTime.empty() ? now() : DateTime::ParseDate(sTime);
    if (!date) {
        throw Error(std::string("TTime GetTodayZeroTime Fail sTime:").append(sTime));
    }
    return DateTime::StartOfDay(date->dayNumber());
}

std::int64_t TimeCommon::GetWeekZeroTime() const {
    constexpr int kWeekdayOfDayZero = 4;
    const std::int64_t today = now().dayNumber();
    // Day 0 was a Thursday, 4 when Sunday is 0. The remainder leads back to Sunday and the 1 on to
    // Monday: day 0 gives 0 - 4 + 1 = -3, which is 29 December 1969.
    return DateTime::StartOfDay(today - (today + kWeekdayOfDayZero) % 7 + 1);
}

void TimeCommon::Pause(bool ctlTime) {
    qv::instance()->bPause = true;
    if (ctlTime) {
        preTimeScale = Time::timeScale();
        Time::timeScale(0);
    }
}

void TimeCommon::Resume(bool ctlTime) {
    qv::instance()->bPause = false;
    if (ctlTime) {
        // A saved 0 means that no Pause stored a scale or that a second Pause stored the 0 set by
        // the first; both go back to normal speed.
        Time::timeScale(preTimeScale == 0 ? 1 : preTimeScale);
        preTimeScale = 0;
    }
}

bool TimeCommon::IsPausing() const { return qv::instance()->bPause; }

void TimeCommon::onCheckLocalData() { record(); }

TimeCommon::TimeLocalData& TimeCommon::record() { return getLocalStorage<TimeLocalData>(true); }

void TimeCommon::CountLoginDay() {
    if (record().iFirstEnterTime == 0) {
        record().iFirstEnterTime = GetDateTime(true);
        saveData();
    }
    const DateTime first = GetDateBySecond(record().iFirstEnterTime);
    // Counts calendar days, not spans of 24 hours or days actually played: a first launch at 23:50
    // makes 00:10 the next morning day 2.
    _iLoginDay = int(now().dayNumber() - first.dayNumber()) + 1;
    qv::log().Dev("当前第${0}天登录，首次登录时间为:${1}", _iLoginDay, first);
}

void TimeCommon::CheckNewDay() {
    // A zero stamp is tested apart, since IsNewDay would read it as a date around 1 January 1970
    // and, comparing only day and month, could miss a launch on that date.
    _bNewDay = record().iLastLoginTime == 0 || IsNewDay(record().iLastLoginTime);
    if (_bNewDay) {
        CountLoginDay();
        record().iLastLoginTime = GetDateTime(true);
        saveData();
    }
    // Asks for tomorrow's midnight rather than adding 86400, so a day of 23 or 25 hours is timed
    // correctly.
    _fNewDayCool = double(DateTime::StartOfDay(now().dayNumber() + 1) - GetDateTime(true));
}

} // namespace QV
