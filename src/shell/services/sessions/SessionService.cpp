/*
 * Decides when a play session begins and keeps its times in the savegame record. Initialize checks
 * for a new session at once and again after each pause, comparing the present with the end stamp
 * in the record. That stamp is renewed on pause, on quit, before each save and on disposal.
 * Meanwhile a repeating timer adds play time in whole refresh intervals. The callbacks share one
 * State object, so they do not depend on the service itself.
 */
#include "shell/services/sessions/SessionService.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/time/DateTime.h"

namespace corvalla::shell::services::sessions {

using platform::core::RequireNotNull;
using platform::time::DateTime;
using platform::time::TimeSpan;

namespace {

// The player's calendar day of a UTC tick count; nothing for a count outside the calendar (a
// damaged record).
std::optional<DateTime> LocalDate(std::int64_t utcTicks) {
    if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    // Marked as UTC so that the conversion shifts it: 23:30 UTC falls on the next day for a player
    // two hours ahead.
    return DateTime(utcTicks, platform::time::DateTimeKind::Utc).ToLocalTime().Date();
}

// Counters from a damaged record stop at the largest value instead of overflowing.
template <typename T>
T SaturatingAdd(T value, T increment) {
    // Stopping at the maximum suits positive increments only, which is what the callers pass: 1,
    // or a refresh interval already checked to be above zero.
    T sum{};
    return __builtin_add_overflow(value, increment, &sum) ? std::numeric_limits<T>::max() : sum;
}

}  // namespace

SessionService::SessionService(std::shared_ptr<savegame::Savegame> savegame,
                               std::shared_ptr<ISessionConfig> config,
                               std::shared_ptr<platform::rx::IScheduler> scheduler,
                               std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                               std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler,
                               std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : state_(std::make_shared<State>()),
      dispatcher_(std::move(dispatcher)),
      savegameScheduler_(std::move(savegameScheduler)),
      disposer_(std::move(disposer)) {
    // The configuration is not kept; both values are copied below, so later changes to it would
    // have no effect here.
    config = RequireNotNull(std::move(config), "config");
    state_->savegame = RequireNotNull(std::move(savegame), "savegame");
    state_->scheduler = RequireNotNull(std::move(scheduler), "scheduler");
    state_->minInactiveSeconds = config->MinInactiveTimeForNewSessionStartSeconds();
    state_->refreshIntervalSeconds = config->SessionTimerRefreshIntervalSeconds();
    if (state_->refreshIntervalSeconds <= 0) {
        // A timer that never (or constantly) ticks would leave play time uncounted or run away.
        throw platform::core::ArgumentOutOfRangeError(
            "SessionTimerRefreshIntervalSeconds",
            "The session timer's refresh interval must be at least one second, not " +
                std::to_string(state_->refreshIntervalSeconds) + ".");
    }
}

void SessionService::Initialize() {
    auto state = state_;
    // Runs before the save hook is subscribed, so the inactivity is measured from the stamp
    // already in the record and not from one just renewed.
    state->PrepareSessionStart(state);
    disposer_->Add(dispatcher_->OnPauseChanged().Subscribe([state](bool isPaused) {
        if (isPaused) {
            state->SetSessionEndTimestampToNow();
        } else {
            state->PrepareSessionStart(state);
        }
    }));
    disposer_->Add(dispatcher_->OnQuit().Subscribe(
        [state](const platform::rx::Unit&) { state->SetSessionEndTimestampToNow(); }));
    // Each save thus carries a fresh end stamp, which serves the next start even if no quit is
    // reported.
    disposer_->Add(savegameScheduler_->OnBeforeSaving().Subscribe(
        [state](const platform::rx::Unit&) { state->SetSessionEndTimestampToNow(); }));
    foundation::lifetime::DisposerExtensionsUtil::OnDisposal(*disposer_, [state] {
        // The timer stops first, so no play time is added after the final stamp.
        state->playTimeTimer.Dispose();
        state->SetSessionEndTimestampToNow();
    });
}

std::int64_t SessionService::State::NowTicks() const {
    return DateTime::FromTimePoint(scheduler->Now()).Ticks();
}

void SessionService::State::PrepareSessionStart(const std::shared_ptr<State>& self) {
    // A session end stamped in the future (the clock was set back) counts as no time away; one
    // before the calendar's start as never stamped.
    const std::int64_t now = NowTicks();
    // With now at 1000 s, a stamp of 700 s gives 300 s away, one of 1200 s is held to 1000 s and
    // gives 0, and a negative one is raised to 0 and gives the full 1000 s.
    const std::int64_t inactiveTicks =
        now - std::clamp<std::int64_t>(Record().SessionEndTimestampTicks, 0, now);
    // Started whether or not a new session follows, because play time also counts when the old
    // session continues.
    StartSessionTimer(self);
    // The division drops fractions: 299.9 s away counts as 299 and does not reach a threshold of
    // 300.
    if (inactiveTicks / TimeSpan::TicksPerSecond >= minInactiveSeconds) {
        StartNewSession();
    }
}

void SessionService::State::StartSessionTimer(const std::shared_ptr<State>& self) {
    const std::int64_t refreshIntervalTicks = std::int64_t{refreshIntervalSeconds} * TimeSpan::TicksPerSecond;
    // The state owns the timer, so a strong pointer in the timer's callback would keep both alive
    // in a cycle.
    std::weak_ptr<State> weak = self;
    playTimeTimer.Set(platform::rx::Interval(std::chrono::seconds(refreshIntervalSeconds), scheduler)
                          .Subscribe([weak, refreshIntervalTicks](std::int64_t) {
                              if (auto state = weak.lock()) {
                                  // Adds the nominal interval, not measured time: with a 60 s
                                  // interval, 90 s of play has added 60 s.
                                  state->IncrementSessionTimeTicks(refreshIntervalTicks);
                              }
                          }));
}

void SessionService::State::StartNewSession() {
    auto& record = Record();
    const std::int64_t now = NowTicks();
    // A day counts once: a session on a calendar day other than the previous session's is a new one.
    const auto previousDay = LocalDate(record.SessionStartTimestampTicks);
    // A stamp of 0 means no session has been recorded, and an unreadable one also counts as a new
    // day. Two sessions on the same local date add one day between them.
    const bool newDay =
        record.SessionStartTimestampTicks == 0 || !previousDay || *previousDay != LocalDate(now);
    record.SessionStartTimestampTicks = now;
    // The finished session's time is saved before the counter is cleared for the new one.
    record.LastSessionTimeTicks = record.SessionTimeCountedTicks;
    record.SessionTimeCountedTicks = 0;
    // Subscribers called here find the new start stamp and the cleared counter, but still the
    // earlier day count, which goes up only afterwards.
    sessionStart.OnNext(platform::rx::Unit{});
    if (newDay) {
        record.UniqueDaysPlayed = SaturatingAdd(record.UniqueDaysPlayed, 1);
    }
}

void SessionService::State::SetSessionEndTimestampToNow() {
    Record().SessionEndTimestampTicks = NowTicks();
}

void SessionService::State::IncrementSessionTimeTicks(std::int64_t refreshIntervalTicks) {
    auto& record = Record();
    // This counter starts again with each session, while the overall one below keeps growing
    // across them.
    record.SessionTimeCountedTicks = SaturatingAdd(record.SessionTimeCountedTicks, refreshIntervalTicks);
    record.OverallPlayTimeTicks = SaturatingAdd(record.OverallPlayTimeTicks, refreshIntervalTicks);
}

}  // namespace corvalla::shell::services::sessions
