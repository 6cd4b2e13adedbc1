#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/detail/SubjectCore.h"

namespace corvalla::platform::rx {

namespace detail {

template <class T>
class SubjectState final : public SubjectCore<T> {
public:
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
        if (completed_) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        if (error_) {
            observer->OnError(error_);
            return Disposable::Empty();
        }
        return this->AddObserver(observer);
    }

    void OnNext(const T& value) {
        if (!IsStopped()) {
            this->EmitNext(value);
        }
    }
    void OnError(std::exception_ptr error) {
        if (IsStopped()) {
            return;
        }
        error_ = error;
        this->EmitError(error);
    }
    void OnCompleted() {
        if (IsStopped()) {
            return;
        }
        completed_ = true;
        this->EmitCompleted();
    }
    bool IsStopped() const { return completed_ || error_ != nullptr; }

private:
    std::exception_ptr error_;
    bool completed_ = false;
};

}  // namespace detail

// A hot stream that the owner pushes elements into; delivery to its current observers is
// synchronous, in subscription order. After OnError or OnCompleted it ignores further elements and
// gives a new subscriber the terminal event at once.
//
// A Subject is an Observable (copy it into an Observable<T> or call AsObservable() to hand out the
// read side). Destroying it detaches its observers silently; handles and subscriptions that
// outlive it stay safe to use.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::SubjectState<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) = delete;
    ~Subject() {
        if (state_) {
            state_->Abandon();
        }
    }

    void OnNext(const T& value) { state_->OnNext(value); }
    void OnError(std::exception_ptr error) { state_->OnError(error); }
    void OnCompleted() { state_->OnCompleted(); }

    bool HasObservers() const { return state_->HasObservers(); }
    std::size_t ObserverCount() const { return state_->ObserverCount(); }
    bool IsStopped() const { return state_->IsStopped(); }

    // An observer that pushes into this subject (for subscribing it to another stream). It holds
    // the subject weakly: after the subject is gone it does nothing.
    ObserverPtr<T> AsObserver() const {
        std::weak_ptr<detail::SubjectState<T>> weak = state_;
        return MakeObserver<T>(
            [weak](const T& value) {
                if (auto s = weak.lock()) {
                    s->OnNext(value);
                }
            },
            [weak](std::exception_ptr error) {
                if (auto s = weak.lock()) {
                    s->OnError(error);
                }
            },
            [weak] {
                if (auto s = weak.lock()) {
                    s->OnCompleted();
                }
            });
    }

private:
    explicit Subject(std::shared_ptr<detail::SubjectState<T>> state) : Observable<T>(state), state_(std::move(state)) {}

    std::shared_ptr<detail::SubjectState<T>> state_;
};

}  // namespace corvalla::platform::rx
