/*
 * Wraps tweens as disposables and ties them to a bag. The bag receives the wrapper, while the
 * caller gets the tween back in its own type, so setup calls can be chained on it.
 */
#pragma once

#include <concepts>
#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/lifetime/TweenDisposable.h"
#include "platform/core/Errors.h"
#include "platform/tween/Tween.h"

namespace corvalla::foundation::lifetime {

struct DisposableTweenExtensions {
    static std::shared_ptr<TweenDisposable> ToDisposable(std::shared_ptr<platform::tween::Tween> tween,
                                                         bool completeTweenOnDispose) {
        return std::make_shared<TweenDisposable>(std::move(tween), completeTweenOnDispose);
    }

    // Kills the tween when the bag ends (completing it first when asked) and returns it:
    //   DisposableTweenExtensions::AddTo(runner.To<float>(...), *disposer_, true)->SetEase(...);
    template <std::derived_from<platform::tween::Tween> T>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> tween, IDisposer& disposer,
                                    bool completeTweenOnDispose) {
        // The pointer is copied because it is returned below. For a null or inactive tween the
        // wrapper starts out dead, and disposing it does nothing.
        disposer.Add(ToDisposable(tween, completeTweenOnDispose));
        return tween;
    }
    template <std::derived_from<platform::tween::Tween> T>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> tween, const std::shared_ptr<IDisposer>& disposer,
                                    bool completeTweenOnDispose) {
        // Checked before the tween is wrapped, so a failed call leaves no kill callback on it.
        if (!disposer) {
            throw platform::core::ArgumentNullError("disposer");
        }
        return AddTo(std::move(tween), *disposer, completeTweenOnDispose);
    }
};

}  // namespace corvalla::foundation::lifetime
