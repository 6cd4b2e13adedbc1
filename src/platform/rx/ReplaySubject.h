/*
 * Keeps the newest elements of a stream in a bounded queue and hands them to late subscribers. The
 * public subject forwards its calls to one shared state, which is also passed to its Observable
 * base, so pushes and subscriptions meet at the same buffer. A push is stored first and then
 * emitted; after a terminal event further pushes are ignored, but the buffer stays for replay.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/detail/SubjectCore.h"

namespace corvalla::platform::rx {

namespace detail {

template <class T>
class ReplayState final : public SubjectCore<T> {
public:
    explicit ReplayState(std::size_t bufferSize) : bufferSize_(bufferSize) {}

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
        // Replay from a copy: the observer may push new elements while it is being replayed to.
        std::vector<T> replay(buffer_.begin(), buffer_.end());
        // A stopped stream registers nobody: it replays, sends the terminal event and returns an
        // empty handle, as there is nothing left to cancel.
        if (completed_ || error_) {
            for (const T& value : replay) {
                observer->OnNext(value);
            }
            if (error_) {
                observer->OnError(error_);
            } else {
                observer->OnCompleted();
            }
            return Disposable::Empty();
        }
        // Registered before the replay, so an element pushed meanwhile is not missed: the copy
        // above does not contain it.
        auto node = this->AddObserver(observer);
        for (const T& value : replay) {
            observer->OnNext(value);
        }
        return node;
    }

    void OnNext(const T& value) {
        if (IsStopped()) {
            return;
        }
        // Stored before it is emitted, so a subscription made from inside an observer replays this
        // element too. With bufferSize 2, pushing 1, 2, 3 leaves 2 and 3.
        buffer_.push_back(value);
        if (buffer_.size() > bufferSize_) {
            buffer_.pop_front();
        }
        this->EmitNext(value);
    }
    void OnError(std::exception_ptr error) {
        if (IsStopped()) {
            return;
        }
        // Set before emitting, so calls made from inside an observer find the stream stopped.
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
    std::deque<T> buffer_;
    std::size_t bufferSize_;
    std::exception_ptr error_;
    bool completed_ = false;
};

}  // namespace detail

// A subject that gives each new subscriber the last bufferSize elements at once (then the terminal
// event, if the subject has ended), and from then on what is pushed.
template <class T>
class ReplaySubject : public Observable<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = 1) : ReplaySubject(MakeState(bufferSize)) {}
    ReplaySubject(const ReplaySubject&) = delete;
    ReplaySubject& operator=(const ReplaySubject&) = delete;
    ReplaySubject(ReplaySubject&&) noexcept = default;
    ReplaySubject& operator=(ReplaySubject&&) = delete;
    ~ReplaySubject() {
        // Null after a move, so the moved-from subject does not abandon the state its successor
        // uses.
        if (state_) {
            state_->Abandon();
        }
    }

    void OnNext(const T& value) { state_->OnNext(value); }
    void OnError(std::exception_ptr error) { state_->OnError(error); }
    void OnCompleted() { state_->OnCompleted(); }
    bool HasObservers() const { return state_->HasObservers(); }
    bool IsStopped() const { return state_->IsStopped(); }

private:
    static std::shared_ptr<detail::ReplayState<T>> MakeState(std::size_t bufferSize) {
        if (bufferSize == 0) {
            throw core::ArgumentOutOfRangeError("bufferSize", "A replay buffer holds at least one element");
        }
        return std::make_shared<detail::ReplayState<T>>(bufferSize);
    }
    explicit ReplaySubject(std::shared_ptr<detail::ReplayState<T>> state)
        : Observable<T>(state), state_(std::move(state)) {}

    std::shared_ptr<detail::ReplayState<T>> state_;
};

}  // namespace corvalla::platform::rx
