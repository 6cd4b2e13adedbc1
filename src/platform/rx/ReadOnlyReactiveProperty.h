/*
 * Turns a stream into a value that can be read at any time and subscribed to. The property's
 * constructor subscribes to the source with callbacks that hold the shared state weakly; the state
 * drops repeats, stores the newest element and emits it to the property's own subscribers. The
 * same state is also the base handle's source, so subscribing to the property ends up in the
 * state's Subscribe. Once the source has ended or the property is disposed, the state stays
 * stopped but keeps its last value.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Equality.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/detail/SubjectCore.h"

namespace corvalla::platform::rx {

namespace detail {

template <class T>
class DerivedPropertyState final : public SubjectCore<T> {
public:
    // A late subscriber to a stopped property still gets the last value, then the ending: after 5
    // and a completion it receives 5 and OnCompleted. On a live property the observer is added
    // before the replay, so a change it causes while receiving the current value reaches it too.
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
        if (completed_ || error_) {
            if (latest_) {
                T current = *latest_;
                observer->OnNext(current);
            }
            if (error_) {
                observer->OnError(error_);
            } else {
                observer->OnCompleted();
            }
            return Disposable::Empty();
        }
        auto node = this->AddObserver(observer);
        if (latest_) {
            // A copy, because a source element arriving during the callback overwrites latest_.
            T current = *latest_;
            try {
                observer->OnNext(current);
            } catch (...) {
                // The caller never receives the node when this throws, so the observer has to be
                // detached here.
                node->Dispose();
                throw;
            }
        }
        return node;
    }

    // Elements 1, 1, 2 publish 1 and 2. An initial value counts as the previous one, so a first
    // element equal to it is dropped as well.
    void OnSourceNext(const T& value) {
        if (IsStopped() || (latest_ && ValueEquals(*latest_, value))) {
            return;
        }
        // Stored before emitting, so a subscriber that reads Value() in its callback sees the new
        // element.
        latest_ = value;
        // If a subscriber makes the source emit again, the nested call raises version_ and
        // delivers the newer value; the outer emission then stops instead of handing the older one
        // to the remaining subscribers.
        const std::uint64_t version = ++version_;
        this->EmitNextWhile(value, [this, version] { return version_ == version; });
    }
    void OnSourceError(std::exception_ptr error) {
        if (IsStopped()) {
            return;
        }
        // Set before emitting, so that signals raised from a callback are ignored and anyone
        // subscribing meanwhile gets the ended path.
        error_ = error;
        this->EmitError(error);
    }
    void OnSourceCompleted() {
        if (IsStopped()) {
            return;
        }
        completed_ = true;
        this->EmitCompleted();
    }
    bool IsStopped() const { return completed_ || error_ != nullptr; }

    const std::optional<T>& Latest() const { return latest_; }
    // Emits nothing; meant for construction, before the source is subscribed.
    void SetInitial(T value) { latest_ = std::move(value); }

    // Empty when the source ended while being subscribed to, and after Dispose.
    DisposablePtr sourceSubscription;

private:
    std::optional<T> latest_;
    std::uint64_t version_ = 0;
    // Non-null also marks the state as stopped.
    std::exception_ptr error_;
    bool completed_ = false;
};

}  // namespace detail

// A read-only property derived from a stream (for instance cash.Select(...) or a CombineLatest of
// properties): it subscribes at once, holds the latest element, gives it to each new subscriber and
// publishes only changes. It completes when its source completes or when it is disposed; until the
// source's first element (and without an initial value) it has no value.
template <class T>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    explicit ReadOnlyReactiveProperty(const Observable<T>& source)
        : ReadOnlyReactiveProperty(std::make_shared<detail::DerivedPropertyState<T>>(), source, std::nullopt) {}
    ReadOnlyReactiveProperty(const Observable<T>& source, T initialValue)
        : ReadOnlyReactiveProperty(std::make_shared<detail::DerivedPropertyState<T>>(), source,
                                   std::optional<T>(std::move(initialValue))) {}
    // The callbacks refer to the state, not to this object, so a move leaves the subscription
    // working. The moved-from property has no state, which the destructor checks.
    ReadOnlyReactiveProperty(ReadOnlyReactiveProperty&&) noexcept = default;
    ~ReadOnlyReactiveProperty() override {
        if (!state_) {
            return;
        }
        if (auto subscription = std::exchange(state_->sourceSubscription, nullptr)) {
            try {
                subscription->Dispose();
            } catch (...) {
                // A destructor cannot report it; the source subscription is gone either way.
            }
        }
        state_->Abandon();
    }

    // Keeps returning the last value after an error, a completion or Dispose.
    const T& Value() const override {
        if (!state_->Latest()) {
            throw core::InvalidOperationError("The property has no value yet");
        }
        return *state_->Latest();
    }
    bool HasValue() const override { return state_->Latest().has_value(); }

    // Ends the source subscription and completes the subscribers.
    void Dispose() override {
        // Emptying the slot first makes a repeated or nested Dispose skip this step. The source is
        // cut off before the subscribers are completed, and completing does nothing if the state
        // had already stopped.
        if (auto subscription = std::exchange(state_->sourceSubscription, nullptr)) {
            subscription->Dispose();
        }
        state_->OnSourceCompleted();
    }

private:
    // The base is initialised before state_, so it copies the pointer before the move empties the
    // parameter.
    ReadOnlyReactiveProperty(std::shared_ptr<detail::DerivedPropertyState<T>> state, const Observable<T>& source,
                             std::optional<T> initialValue)
        : IReadOnlyReactiveProperty<T>(state), state_(std::move(state)) {
        // Must precede the subscription: a source may emit while being subscribed to, and setting
        // the initial value later would overwrite that element.
        if (initialValue) {
            state_->SetInitial(std::move(*initialValue));
        }
        // A strong handle would form a cycle, since the state owns the subscription that leads to
        // these callbacks.
        std::weak_ptr<detail::DerivedPropertyState<T>> weak = state_;
        auto subscription = source.Subscribe(MakeObserver<T>(
            [weak](const T& value) {
                if (auto s = weak.lock()) {
                    s->OnSourceNext(value);
                }
            },
            [weak](std::exception_ptr error) {
                if (auto s = weak.lock()) {
                    s->OnSourceError(error);
                }
            },
            [weak] {
                if (auto s = weak.lock()) {
                    s->OnSourceCompleted();
                }
            }));
        // A source can end inside Subscribe, for instance one that emits 1 and 2 and completes at
        // once; the property then holds 2 and has no subscription to keep.
        if (state_->IsStopped()) {
            subscription->Dispose();
        } else {
            state_->sourceSubscription = std::move(subscription);
        }
    }

    std::shared_ptr<detail::DerivedPropertyState<T>> state_;
};

// Defined here because the property type is only forward-declared beside Observable; callers need
// this header.
template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initialValue) const {
    return ReadOnlyReactiveProperty<T>(*this, std::move(initialValue));
}

}  // namespace corvalla::platform::rx
