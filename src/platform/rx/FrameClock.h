#pragma once

#include <cstdint>
#include <memory>

#include "platform/rx/ErrorHandler.h"
#include "platform/rx/IFrameSource.h"
#include "platform/rx/Observable.h"

namespace corvalla::platform::rx {

namespace detail {
class FrameStream;
}

// The frame streams, driven by the engine's frame loop (see MainThreadScheduler for the order):
//   frames.RunUpdate();      // FrameCount() + 1, then the update stream
//   frames.RunLateUpdate();  // after all updates, timers and tweens
//   frames.RunFixedUpdate(); // once per fixed step
// An exception thrown by one subscriber is reported to the error handler; the other subscribers
// still get the frame and the game goes on. Features see this as IFrameSource.
class FrameClock final : public IFrameSource {
public:
    FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    ~FrameClock() override;

    Observable<Unit> OnUpdate() const override;
    Observable<Unit> OnLateUpdate() const override;
    Observable<Unit> OnFixedUpdate() const override;
    std::int64_t FrameCount() const override { return frameCount_; }

    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();

    void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

private:
    std::shared_ptr<detail::FrameStream> update_;
    std::shared_ptr<detail::FrameStream> lateUpdate_;
    std::shared_ptr<detail::FrameStream> fixedUpdate_;
    ErrorHandler errorHandler_;
    std::int64_t frameCount_ = 0;
};

}  // namespace corvalla::platform::rx
