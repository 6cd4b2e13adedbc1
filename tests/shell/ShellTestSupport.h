/*
 * Gives shell tests hand-driven event sources and a clock, so that a test decides when the
 * application pauses or quits, when a save is about to happen and what time it is. Code under test
 * subscribes through the usual interfaces, and the test raises the matching signal.
 */
#pragma once

#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/savegame/ISavegameScheduler.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Subject.h"
#include "platform/time/DateTime.h"

namespace corvalla::shell::testing {

// The engine's application events, raised by hand.
class FakeDispatcher final : public foundation::events::IDispatcher {
public:
    using Unit = platform::rx::Unit;

    platform::rx::Observable<bool> OnPauseChanged() const override { return pauseChanged_; }
    platform::rx::Observable<Unit> OnPauseEnter() const override { return pauseEnter_; }
    platform::rx::Observable<Unit> OnPauseLeave() const override { return pauseLeave_; }
    platform::rx::Observable<Unit> OnQuit() const override { return quit_; }
    // The three frame streams share one subject that no method of this class raises, so code under
    // test receives no frames from it.
    platform::rx::Observable<Unit> EveryFrame() const override { return frame_; }
    platform::rx::Observable<Unit> EveryLateFrame() const override { return frame_; }
    platform::rx::Observable<Unit> EveryFixedStep() const override { return frame_; }

    // The changed flag goes out before the enter signal, and Resume keeps the same order with the
    // leave signal.
    void Pause() {
        pauseChanged_.OnNext(true);
        pauseEnter_.OnNext(Unit{});
    }
    void Resume() {
        pauseChanged_.OnNext(false);
        pauseLeave_.OnNext(Unit{});
    }
    void Quit() { quit_.OnNext(Unit{}); }

private:
    platform::rx::Subject<bool> pauseChanged_;
    platform::rx::Subject<Unit> pauseEnter_;
    platform::rx::Subject<Unit> pauseLeave_;
    platform::rx::Subject<Unit> quit_;
    platform::rx::Subject<Unit> frame_;
};

// The save scheduler's before-saving signal, raised by hand.
class FakeSavegameScheduler final : public foundation::savegame::ISavegameScheduler {
public:
    platform::rx::Observable<platform::rx::Unit> OnBeforeSaving() const override { return beforeSaving; }
    // Public so that a test can raise it directly with OnNext.
    platform::rx::Subject<platform::rx::Unit> beforeSaving;
};

// A manual scheduler whose wall clock starts at the given UTC time.
inline std::shared_ptr<platform::rx::ManualScheduler> SchedulerAt(platform::time::DateTime utc) {
    return std::make_shared<platform::rx::ManualScheduler>(utc.ToTimePoint());
}

// The way back from SchedulerAt: reads the scheduler's current time as a DateTime, so a test can
// compare it with calendar values.
inline platform::time::DateTime WallNow(const platform::rx::IScheduler& scheduler) {
    return platform::time::DateTime::FromTimePoint(scheduler.Now());
}

}  // namespace corvalla::shell::testing
