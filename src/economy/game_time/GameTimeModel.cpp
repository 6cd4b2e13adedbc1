/*
 * Advances the stored time of day and publishes what derives from it. Interval ticks, skips and
 * the constructor's first step all pass through SetTime, which writes the persistence and then
 * hours and minutes. UpdatePhase must follow it, as it reads the stored time back.
 */
#include "economy/game_time/GameTimeModel.h"

#include <chrono>

#include "foundation/extensions/TimeConstants.h"
#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::game_time {

using platform::time::TimeSpan;

GameTimeModel::GameTimeModel(std::shared_ptr<IGameTimePersistence> gameTimePersistence,
                             std::shared_ptr<IGameTimeData> gameTimeData,
                             std::shared_ptr<platform::rx::IScheduler> scheduler)
    : gameTimePersistence_(std::move(gameTimePersistence)),
      gameTimeData_(std::move(gameTimeData)),
      scheduler_(std::move(scheduler)),
      timeIncrementPerTick_(gameTimeData_->GetIncrementPerTick()),
      tickIntervalSeconds_(gameTimeData_->GetTickIntervalSeconds()) {
    disposer_->Add(hours_.AsDisposable());
    disposer_->Add(minutes_.AsDisposable());
    disposer_->Add(phase_.AsDisposable());
    ClockStep();
    UpdatePhase();
}

void GameTimeModel::Initialize() {
    const auto period = TimeSpan::FromSeconds(tickIntervalSeconds_).ToChrono();
    disposer_->Add(platform::rx::Interval(period, scheduler_).Subscribe([this] { Tick(); }));
}

void GameTimeModel::Tick() {
    // The interval keeps running while the clock is off and its ticks are dropped, so time resumes
    // where it stopped, with no catching up.
    if (!isEnabled_) {
        return;
    }
    ClockStep();
    UpdatePhase();
}

void GameTimeModel::ClockStep() {
    SetTime(GameTime().Value() + timeIncrementPerTick_);
}

void GameTimeModel::SetTime(TimeSpan time) {
    if (time.TotalHours() >= foundation::extensions::TimeConstants::HoursInDay) {
        // The day is counted before the time changes, so an observer of GameTime that sees 0:00
        // reads the new day. Whatever exceeds 24:00 is dropped: 25:30 and 50:00 both add one day
        // and land on 0:00.
        auto& totalDays = gameTimePersistence_->TotalDays();
        totalDays.SetValue(totalDays.Value() + 1);
        time = TimeSpan::Zero();
    }
    gameTimePersistence_->GameTime().SetValue(time);
    hours_.SetValue(time.Hours());
    minutes_.SetValue(time.Minutes());
}

void GameTimeModel::UpdatePhase() {
    phase_.SetValue(gameTimeData_->GetPhase(GameTime().Value()));
}

void GameTimeModel::SkipToPhase(GameTimePhase phase) {
    SetTime(gameTimeData_->GetPhaseStart(phase));
    UpdatePhase();
}

void GameTimeModel::SkipToTime(TimeSpan time) {
    if (time < TimeSpan::Zero()) {
        throw platform::core::ArgumentOutOfRangeError("time", "A time of day cannot be negative");
    }
    SetTime(time);
    UpdatePhase();
}

// With a 0.5 s interval and one-minute increments, 10 real seconds are 20 ticks, or 20 game
// minutes; GameTimeToRealTime turns those 20 minutes back into 10 seconds.
TimeSpan GameTimeModel::RealTimeToGameTime(double seconds) const {
    return TimeSpan::FromSeconds(seconds / tickIntervalSeconds_ * timeIncrementPerTick_.TotalSeconds());
}

TimeSpan GameTimeModel::GameTimeToRealTime(int minutes) const {
    const double ticks = static_cast<double>(minutes) * 60.0 / timeIncrementPerTick_.TotalSeconds();
    return TimeSpan::FromSeconds(tickIntervalSeconds_ * ticks);
}

}  // namespace corvalla::economy::game_time
