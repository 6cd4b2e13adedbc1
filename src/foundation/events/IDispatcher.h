#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::foundation::events {

// The engine's application events and frame phases as streams. Whatever must react to pause or
// quit (saving, sessions, the offline timer, countdowns) subscribes here rather than to the
// engine; the subscription goes into the subscriber's bag.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    // true each time the application is paused, false each time it resumes.
    virtual platform::rx::Observable<bool> OnPauseChanged() const = 0;
    // The pauses only, and the resumes only.
    virtual platform::rx::Observable<platform::rx::Unit> OnPauseEnter() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnPauseLeave() const = 0;
    // Once, when the application quits.
    virtual platform::rx::Observable<platform::rx::Unit> OnQuit() const = 0;
    // Once per frame in the update phase; once per frame after all updates; once per fixed step.
    virtual platform::rx::Observable<platform::rx::Unit> EveryFrame() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> EveryLateFrame() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> EveryFixedStep() const = 0;
};

}  // namespace corvalla::foundation::events
