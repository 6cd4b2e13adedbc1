#pragma once

#include <cstdint>

namespace corvalla::platform::rx {

template <class T>
class Observable;
struct Unit;

// The per-frame streams of the frame loop. Each emits once per frame in its phase; a subscriber
// added during a phase's emission first hears the next one.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;

    virtual Observable<Unit> OnUpdate() const = 0;
    virtual Observable<Unit> OnLateUpdate() const = 0;
    virtual Observable<Unit> OnFixedUpdate() const = 0;

    // Number of update phases run so far (the first update is frame 1).
    virtual std::int64_t FrameCount() const = 0;
};

}  // namespace corvalla::platform::rx
