#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/rx/IScheduler.h"

namespace corvalla::outside::analytics {

// Lives for the whole process and remembers when a session start was last reported and when the
// game last went into the background, so that a reload of the savegame scene (the debug reload)
// that announces the session again is not reported twice: a start counts once unless the game was
// away for at least the time that makes a new session.
class SessionStartRecord {
public:
    using Clock = platform::rx::IScheduler::WallClock;

    SessionStartRecord(std::chrono::seconds minInactiveTime,
                       std::shared_ptr<platform::rx::IScheduler> scheduler)
        : minInactiveTime_(minInactiveTime), scheduler_(std::move(scheduler)) {}

    // Whether a start announced now is a new session to report; if so it is recorded.
    bool TryReport() {
        const Clock::time_point now = scheduler_->Now();
        if (lastReported_ &&
            !(awaySince_ && now - *awaySince_ >= minInactiveTime_ && *awaySince_ >= *lastReported_)) {
            return false;
        }
        lastReported_ = now;
        awaySince_.reset();
        return true;
    }
    // The game went into the background, and came back: a short absence continues the session.
    void OnPaused() { awaySince_ = scheduler_->Now(); }
    void OnResumed() {
        if (awaySince_ && scheduler_->Now() - *awaySince_ < minInactiveTime_) {
            awaySince_.reset();
        }
    }

private:
    std::chrono::seconds minInactiveTime_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::optional<Clock::time_point> lastReported_;
    std::optional<Clock::time_point> awaySince_;
};

}  // namespace corvalla::outside::analytics
