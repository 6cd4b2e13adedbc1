#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/Equality.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/detail/SubjectCore.h"

namespace corvalla::platform::rx {

namespace detail {

template <class T>
class PropertyState final : public SubjectCore<T> {
public:
    explicit PropertyState(T value) : value_(std::move(value)) {}

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
        if (disposed_) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        // Subscribe first, then replay: a change the subscriber makes while it receives the
        // current value reaches it too, in order.
        auto node = this->AddObserver(observer);
        T current = value_;
        try {
            observer->OnNext(current);
        } catch (...) {
            node->Dispose();
            throw;
        }
        return node;
    }

    const T& Value() const { return value_; }

    void Set(T value, bool force) {
        if (!force && ValueEquals(value_, value)) {
            return;
        }
        value_ = value;
        if (!disposed_) {
            // Publish the local copy: a subscriber may assign again while this runs, and then the
            // newer value has reached everyone and this one stops.
            const std::uint64_t version = ++version_;
            this->EmitNextWhile(value, [this, version] { return version_ == version; });
        }
    }

    void Dispose() {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        this->EmitCompleted();
    }
    bool IsDisposed() const { return disposed_; }

private:
    T value_;
    std::uint64_t version_ = 0;
    bool disposed_ = false;
};

}  // namespace detail

// A reactive value: each new subscriber receives the current value at once, then only changes
// (compared with ValueEquals: ==, with NaN equal to NaN). SetValueAndForceNotify publishes even an
// equal value. Dispose completes the subscribers; the value stays readable and settable but is no
// longer published, and a later subscriber is completed at once.
//
// Hand out the read side as `const IReadOnlyReactiveProperty<T>&` (or a shared_ptr of it).
// Destroying the property detaches its observers silently.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    ReactiveProperty()
        requires std::default_initializable<T>
        : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initialValue)
        : ReactiveProperty(std::make_shared<detail::PropertyState<T>>(std::move(initialValue))) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ~ReactiveProperty() override {
        if (state_) {
            state_->Abandon();
        }
    }

    const T& Value() const override { return state_->Value(); }
    bool HasValue() const override { return true; }

    void SetValue(T value) { state_->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { state_->Set(std::move(value), true); }

    void Dispose() override { state_->Dispose(); }
    bool IsDisposed() const { return state_->IsDisposed(); }

    // A handle that disposes this property; safe to keep after the property is gone.
    DisposablePtr AsDisposable() const {
        std::weak_ptr<detail::PropertyState<T>> weak = state_;
        return Disposable::Create([weak] {
            if (auto s = weak.lock()) {
                s->Dispose();
            }
        });
    }

    bool HasObservers() const { return state_->HasObservers(); }

private:
    explicit ReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state)
        : IReadOnlyReactiveProperty<T>(state), state_(std::move(state)) {}

    std::shared_ptr<detail::PropertyState<T>> state_;
};

}  // namespace corvalla::platform::rx
