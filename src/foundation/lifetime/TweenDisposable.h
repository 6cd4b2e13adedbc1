#pragma once

#include <memory>

#include "foundation/lifetime/ITweenDisposable.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tween/Tween.h"

namespace corvalla::foundation::lifetime {

// Ties a tween's life to a bag. Dispose kills the tween (completing it first, so it jumps to its
// end values, when completeTweenOnDispose is set). However the tween dies (killed here, finished
// and auto-killed, or killed elsewhere) the items added with Add are disposed and the tween is
// forgotten; a later Dispose does nothing. Made without a tween, it is dead from the start.
class TweenDisposable final : public ITweenDisposable {
public:
    TweenDisposable(std::shared_ptr<platform::tween::Tween> tween, bool completeTweenOnDispose);
    TweenDisposable(const TweenDisposable&) = delete;
    TweenDisposable& operator=(const TweenDisposable&) = delete;

    bool TweenIsActive() const override;
    void Add(platform::rx::DisposablePtr disposable) override;
    void Dispose() override;

private:
    // Shared with the tween's kill callback, which holds it weakly.
    struct State {
        std::shared_ptr<platform::tween::Tween> tween;
        bool completeTweenOnDispose = false;
        platform::rx::CompositeDisposable group;
    };

    static void OnKill(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace corvalla::foundation::lifetime
