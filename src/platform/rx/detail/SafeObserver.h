#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/IDisposable.h"
#include "platform/rx/IObserver.h"
#include "platform/rx/detail/ScopeExit.h"

namespace corvalla::platform::rx::detail {

// The observer a Create-made source hands to its subscribe function. It keeps the stream's
// grammar (nothing after OnError/OnCompleted), and it is the subscription returned downstream:
// disposing it, or a terminal event, stops delivery and disposes the upstream resource.
//
// Lifetime: sources own their observers, and this object owns its upstream resource, so the
// two reference each other. The subscribe function receives this observer through a separate
// "input" handle (see CreateSource); when every source has dropped the input, nothing can reach
// the observer any more and it lets go of its downstream observer, which breaks those cycles.
template <class T>
class SafeObserver final : public IObserver<T>,
                           public IDisposable,
                           public std::enable_shared_from_this<SafeObserver<T>> {
public:
    explicit SafeObserver(ObserverPtr<T> downstream) : downstream_(std::move(downstream)) {}

    // Takes the resource the subscribe function returned; disposes it at once when the
    // subscription already ended.
    void SetUpstream(DisposablePtr upstream) {
        if (ended_) {
            if (upstream) {
                upstream->Dispose();
            }
            return;
        }
        upstream_ = std::move(upstream);
    }

    void OnNext(const T& value) override {
        if (stopped_) {
            return;
        }
        ++calls_;
        ScopeExit leave([this] { LeaveCall(); });
        downstream_->OnNext(value);
    }

    void OnError(std::exception_ptr error) override {
        if (!stopped_) {
            Stop([&](IObserver<T>& downstream) { downstream.OnError(error); });
        }
    }

    void OnCompleted() override {
        if (!stopped_) {
            Stop([](IObserver<T>& downstream) { downstream.OnCompleted(); });
        }
    }

    void Dispose() override {
        if (!stopped_) {
            Stop([](IObserver<T>&) {});
        } else if (!ended_) {
            ended_ = true;  // detached earlier: the resource is still held
            DisposeUpstream();
        }
    }

    // Called when no source can deliver here any more: drops the downstream observer (breaking
    // the reference cycles through it) but keeps the upstream resource until Dispose.
    void Detach() {
        stopped_ = true;
        if (calls_ == 0) {
            ObserverPtr<T> released = std::exchange(downstream_, nullptr);
        }
    }

private:
    // Notifies (once), then disposes the upstream resource; an error of the notification is
    // rethrown after the upstream was disposed.
    template <class Notify>
    void Stop(Notify notify) {
        auto self = this->shared_from_this();
        stopped_ = true;
        ended_ = true;
        ObserverPtr<T> downstream = downstream_;
        if (calls_ == 0) {
            downstream_.reset();
        }
        std::exception_ptr notifyError;
        try {
            notify(*downstream);
        } catch (...) {
            notifyError = std::current_exception();
        }
        DisposeUpstream();
        if (notifyError) {
            std::rethrow_exception(notifyError);
        }
    }

    void DisposeUpstream() {
        if (DisposablePtr upstream = std::exchange(upstream_, nullptr)) {
            upstream->Dispose();
        }
    }

    // The downstream observer is released once no call into it is running any more.
    void LeaveCall() {
        if (--calls_ == 0 && stopped_) {
            ObserverPtr<T> released = std::exchange(downstream_, nullptr);
        }
    }

    ObserverPtr<T> downstream_;
    DisposablePtr upstream_;
    int calls_ = 0;
    bool stopped_ = false;  // nothing more is delivered
    bool ended_ = false;    // the upstream resource was disposed
};

}  // namespace corvalla::platform::rx::detail
