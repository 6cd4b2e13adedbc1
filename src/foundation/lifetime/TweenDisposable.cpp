/*
 * Links a tween and a group of disposables through shared state. Dispose only kills the tween; the
 * kill callback then drops the pointer and ends the group, so each way of dying takes the same
 * path.
 */
#include "foundation/lifetime/TweenDisposable.h"

#include <utility>

namespace corvalla::foundation::lifetime {

TweenDisposable::TweenDisposable(std::shared_ptr<platform::tween::Tween> tween, bool completeTweenOnDispose)
    : state_(std::make_shared<State>()) {
    state_->completeTweenOnDispose = completeTweenOnDispose;
    if (!tween || !tween->IsActive()) {
        OnKill(*state_);
        return;
    }
    // A strong capture would form a cycle: the state holds the tween, and the tween holds the
    // callback.
    std::weak_ptr<State> weak = state_;
    tween->AddOnKill([weak] {
        if (auto state = weak.lock()) {
            OnKill(*state);
        }
    });
    state_->tween = std::move(tween);
}

void TweenDisposable::OnKill(State& state) {
    // Whoever kills the tween holds it for the call, so dropping ours here is safe.
    state.tween.reset();
    state.group.Dispose();
}

bool TweenDisposable::TweenIsActive() const {
    return state_->tween && state_->tween->IsActive();
}

void TweenDisposable::Add(platform::rx::DisposablePtr disposable) {
    state_->group.Add(std::move(disposable));
}

void TweenDisposable::Dispose() {
    // The local copy keeps the tween alive during Kill, whose callback resets the state's own
    // pointer.
    if (auto tween = state_->tween) {
        tween->Kill(state_->completeTweenOnDispose);
    }
}

}  // namespace corvalla::foundation::lifetime
