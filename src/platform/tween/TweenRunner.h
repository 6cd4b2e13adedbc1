#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenErrorSink.h"
#include "platform/tween/ValueTween.h"

namespace corvalla::platform::tween {

// Makes tweens and plays them: the frame loop calls Update with each frame's scaled delta. The
// runner holds every tween until it is killed (finished tweens with auto-kill are killed for you),
// then drops it and releases its callbacks. A paused or finished tween that nobody else holds
// any more can never play again, so the runner kills it. Tweens made during an Update start
// playing on the next one.
//
// Exceptions thrown by tween callbacks, getters and setters go to the error handler; the tweens
// and the game go on.
class TweenRunner {
public:
    using ErrorHandler = TweenErrorSink::Handler;

    TweenRunner();
    explicit TweenRunner(ErrorHandler errorHandler);
    // Stops every tween silently (no callbacks run) and releases them.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void SetErrorHandler(ErrorHandler errorHandler);
    // The ease of new value tweens (OutQuad unless changed); sequences and paths start linear.
    void SetDefaultEase(Ease ease);
    Ease DefaultEase() const { return defaultEase_; }

    // Advances every playing tween; a delta that is not a positive number does nothing.
    void Update(float scaledDelta);

    // Tweens the value behind getter/setter to `endValue` over `duration` seconds.
    template <Tweenable T>
    std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                      float duration) {
        if (!getter)
            throw core::ArgumentNullError("getter");
        return Register(std::make_shared<ValueTween<T>>(TweenKey{}, errors_, std::move(getter),
                                                        std::move(setter), std::move(endValue), duration,
                                                        defaultEase_));
    }

    // The same at `speed` units per second: the duration is the distance from the start value
    // (read when the tween starts) to the end value, divided by the speed.
    template <Tweenable T>
    std::shared_ptr<ValueTween<T>> ToAtSpeed(std::type_identity_t<std::function<T()>> getter,
                                             std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                             float speed) {
        if (!std::isfinite(speed) || !(speed > 0.0f))
            throw core::ArgumentOutOfRangeError("speed", "Speed must be above 0");
        auto tween = To<T>(std::move(getter), std::move(setter), std::move(endValue), speed);
        tween->SetSpeedBased();
        return tween;
    }

    // Drives a value from `startValue` to `endValue`, handing each step to `onValue`.
    template <Tweenable T>
    std::shared_ptr<ValueTween<T>> Value(T startValue, T endValue, float duration,
                                         std::type_identity_t<std::function<void(T)>> onValue) {
        auto tween = Register(std::make_shared<ValueTween<T>>(
            TweenKey{}, errors_, nullptr, std::move(onValue), std::move(endValue), duration, defaultEase_));
        tween->From(std::move(startValue));
        return tween;
    }

    // Moves a position through `waypoints` along a Catmull-Rom curve at `speed` units per second.
    std::shared_ptr<PathTween> Path(PathTween::Getter getter, PathTween::Setter setter,
                                    std::vector<core::Vector3> waypoints, float speed);

    std::shared_ptr<Sequence> CreateSequence();

    // Kill tweens (not those inside sequences), optionally completing them first; return how many.
    int KillAll(bool complete = false);
    int KillByTarget(const void* target, bool complete = false);

    // Tweens held and not yet killed (playing, paused or finished and kept), and those playing.
    std::size_t Count() const;
    std::size_t PlayingCount() const;

private:
    template <typename T>
    std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }

    int KillWhere(const std::function<bool(const Tween&)>& predicate, bool complete);
    void KillOrphans();
    void DropKilled();

    std::shared_ptr<TweenErrorSink> errors_ = std::make_shared<TweenErrorSink>();
    Ease defaultEase_ = Ease::OutQuad;
    std::vector<std::shared_ptr<Tween>> tweens_;  // top-level tweens; nested ones are dropped
    bool updating_ = false;
};

}  // namespace corvalla::platform::tween
