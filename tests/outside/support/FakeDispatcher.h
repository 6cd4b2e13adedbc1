/*
 * Lets a test raise application events at exact moments instead of waiting for an engine loop.
 * Services subscribe through the dispatcher's observables, and Pause(), Resume() and Frame() push
 * values into the subjects behind them.
 */
#pragma once

#include "foundation/events/IDispatcher.h"
#include "platform/rx/Subject.h"

namespace corvalla::outside::testing {

// The engine's application events and frames, raised by hand.
class FakeDispatcher final : public foundation::events::IDispatcher {
public:
    using Unit = platform::rx::Unit;

    platform::rx::Observable<bool> OnPauseChanged() const override { return pauseChanged_; }
    platform::rx::Observable<Unit> OnPauseEnter() const override { return pauseEnter_; }
    platform::rx::Observable<Unit> OnPauseLeave() const override { return pauseLeave_; }
    platform::rx::Observable<Unit> OnQuit() const override { return quit_; }
    platform::rx::Observable<Unit> EveryFrame() const override { return frame_; }
    platform::rx::Observable<Unit> EveryLateFrame() const override { return lateFrame_; }
    platform::rx::Observable<Unit> EveryFixedStep() const override { return fixedStep_; }

    // The general stream fires before the specific one, here and in Resume(), so a subscriber to
    // both sees the changed flag first. Repeated calls are not filtered: two pauses in a row raise
    // the events twice.
    void Pause() {
        pauseChanged_.OnNext(true);
        pauseEnter_.OnNext(Unit{});
    }
    void Resume() {
        pauseChanged_.OnNext(false);
        pauseLeave_.OnNext(Unit{});
    }
    // One call is one frame; no clock is moved along with it.
    void Frame() { frame_.OnNext(Unit{}); }

private:
    platform::rx::Subject<bool> pauseChanged_;
    platform::rx::Subject<Unit> pauseEnter_;
    platform::rx::Subject<Unit> pauseLeave_;
    platform::rx::Subject<Unit> quit_;
    platform::rx::Subject<Unit> frame_;
    platform::rx::Subject<Unit> lateFrame_;
    platform::rx::Subject<Unit> fixedStep_;
};

}  // namespace corvalla::outside::testing
