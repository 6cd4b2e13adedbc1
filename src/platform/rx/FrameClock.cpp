/*
 * Holds three independent streams, one per frame phase, and emits a Unit on the matching one when
 * the frame loop calls a Run method. Exceptions from subscribers go to the error handler together
 * with the phase's name.
 */
#include "platform/rx/FrameClock.h"

#include <utility>

#include "platform/rx/detail/SubjectCore.h"

namespace corvalla::platform::rx {

namespace detail {

// Defined before the constructor because the header only forward-declares it and make_shared needs
// the complete type.
class FrameStream final : public SubjectCore<Unit> {
public:
    DisposablePtr Subscribe(const ObserverPtr<Unit>& observer) override { return AddObserver(observer); }
};

}  // namespace detail

FrameClock::FrameClock()
    : update_(std::make_shared<detail::FrameStream>()),
      lateUpdate_(std::make_shared<detail::FrameStream>()),
      fixedUpdate_(std::make_shared<detail::FrameStream>()) {}

FrameClock::~FrameClock() {
    update_->Abandon();
    lateUpdate_->Abandon();
    fixedUpdate_->Abandon();
}

Observable<Unit> FrameClock::OnUpdate() const { return Observable<Unit>(update_); }
Observable<Unit> FrameClock::OnLateUpdate() const { return Observable<Unit>(lateUpdate_); }
Observable<Unit> FrameClock::OnFixedUpdate() const { return Observable<Unit>(fixedUpdate_); }

void FrameClock::RunUpdate() {
    // Counted before the emission, so subscribers of the first update already read 1.
    ++frameCount_;
    // Hold the stream and the handler: a subscriber might destroy this clock.
    auto stream = update_;
    // This is a copy, so a handler installed by a subscriber during the emission applies from the
    // next run.
    ErrorHandler handler = errorHandler_;
    stream->EmitNextGuarded(Unit{}, handler, "update");
}

void FrameClock::RunLateUpdate() {
    auto stream = lateUpdate_;
    ErrorHandler handler = errorHandler_;
    stream->EmitNextGuarded(Unit{}, handler, "late update");
}

// Leaves frameCount_ alone: several fixed steps between two updates see the same count.
void FrameClock::RunFixedUpdate() {
    auto stream = fixedUpdate_;
    ErrorHandler handler = errorHandler_;
    stream->EmitNextGuarded(Unit{}, handler, "fixed update");
}

}  // namespace corvalla::platform::rx
