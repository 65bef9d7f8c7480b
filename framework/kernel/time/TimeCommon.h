/*
 * Declares the module that serves the framework's dates, login days, stopwatch and pause. The
 * login day and new-day flag are cached results, refreshed by the constructor and by Update when
 * its countdown runs out, so reading them costs no clock access. The counts that outlast a run
 * live in the stored record instead.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/time/ITimeCommon.h"

namespace QV {

class TimeCommon final : public ModuleAbstract, public ITimeCommon {
public:
    TimeCommon();

    void Update(float elapseSeconds, float realElapseSeconds) override;

    int ILoginDay() const override { return _iLoginDay; }
    bool BNewDay() const override { return _bNewDay; }
    int iEnterGameCount() override;
    void StartCaptureTimer(std::string_view key) override;
    std::int64_t CaptureTimer(std::string_view key) override;
    std::int64_t GetDateTime(bool bSeconds) const override;
    std::string SecondsFormat(std::string_view format, int seconds, std::string_view fill) const override;
    bool IsNewDay(std::int64_t iPreSecond) const override;
    DateTime GetDateBySecond(std::int64_t iPreSecond) const override { return DateTime::FromUnixSeconds(iPreSecond); }
    std::int64_t GetTodayZeroTime(std::int64_t iSecond) const override;
    std::int64_t GetTodayZeroTime(std::string_view sTime) const override;
    std::int64_t GetWeekZeroTime() const override;
    void Pause(bool ctlTime) override;
    void Resume(bool ctlTime) override;
    bool IsPausing() const override;

private:
    struct TimeLocalData;

    void onCheckLocalData() override;
    TimeLocalData& record();
    // Reads the clock at each call, so two calls in one method may fall on either side of
    // midnight.
    DateTime now() const { return DateTime::FromUnixSeconds(GetDateTime(true)); }
    void CountLoginDay();
    void CheckNewDay();

    int _iLoginDay = 0;
    bool _bNewDay = false;
    // Real seconds left until the next midnight; game time scaling does not slow it.
    double _fNewDayCool = 0;
    // The scale to restore on Resume; 0 means none is saved.
    float preTimeScale = 0;
    std::int64_t _iStartTime = 0;
    std::int64_t _iLastTime = 0;

    REFLECTED
};

} // namespace QV
