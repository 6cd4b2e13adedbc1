#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/ErrorHandler.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/IObserver.h"

namespace corvalla::platform::rx::detail {

// The observer list shared by subjects, properties, collections and frame streams.
//
// Delivery runs over the observers present when an emission starts, in subscription order. The
// list is only appended to and never reordered or shrunk while an emission runs, so the loop walks
// the prefix that existed at its start without copying it: an observer added during an emission
// lies beyond that prefix and does not receive it; one disposed during it is flagged and skipped,
// and removed once the outermost emission ended. Nested emissions are safe for the same reason.
//
// The core lives in shared state: subscriptions hold it weakly, so they stay safe to dispose after
// the owning subject is gone. When the owner is destroyed during one of its own emissions, the core
// keeps itself alive until that emission has unwound.
template <class T>
class SubjectCore : public IObservable<T>, public std::enable_shared_from_this<SubjectCore<T>> {
public:
    // One subscription: the node in the list is also the handle returned to the subscriber.
    class Node final : public IDisposable {
    public:
        Node(std::weak_ptr<SubjectCore> owner, ObserverPtr<T> observer)
            : owner_(std::move(owner)), observer_(std::move(observer)) {}

        void Dispose() override {
            if (disposed_) {
                return;
            }
            disposed_ = true;
            if (auto owner = owner_.lock()) {
                owner->Remove(this);
            }
        }

    private:
        friend class SubjectCore;
        std::weak_ptr<SubjectCore> owner_;
        ObserverPtr<T> observer_;
        bool disposed_ = false;
    };

    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    // Appends an observer and returns its subscription.
    std::shared_ptr<Node> AddObserver(ObserverPtr<T> observer) {
        auto node = std::make_shared<Node>(this->weak_from_this(), std::move(observer));
        nodes_.push_back(node);
        return node;
    }

    bool HasObservers() const {
        return std::any_of(nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->disposed_; });
    }

    std::size_t ObserverCount() const {
        return static_cast<std::size_t>(
            std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->disposed_; }));
    }

    void EmitNext(const T& value) {
        ForEach([&value](IObserver<T>& observer) { observer.OnNext(value); });
    }

    // Like EmitNext, but stops before the next observer once stillCurrent() turns false: for state
    // (properties), where a newer value set during the emission has already reached everyone and
    // the older one must not arrive after it.
    template <class StillCurrent>
    void EmitNextWhile(const T& value, StillCurrent stillCurrent) {
        ForEach([&](IObserver<T>& observer) {
            if (!stillCurrent()) {
                return false;
            }
            observer.OnNext(value);
            return true;
        });
    }

    // Like EmitNext, but an exception of one observer is reported and the others still receive
    // the element: the boundary of the frame loop.
    void EmitNextGuarded(const T& value, const ErrorHandler& handler, const char* where) {
        ForEach([&](IObserver<T>& observer) {
            try {
                observer.OnNext(value);
            } catch (...) {
                ReportError(handler, where, std::current_exception());
            }
        });
    }

    // Sends the terminal event to every observer and detaches them all.
    void EmitError(std::exception_ptr error) {
        Terminate([&error](IObserver<T>& observer) { observer.OnError(error); });
    }
    void EmitCompleted() {
        Terminate([](IObserver<T>& observer) { observer.OnCompleted(); });
    }

    // Detaches every observer without notifying them.
    void DetachAll() {
        for (auto& node : nodes_) {
            node->disposed_ = true;
        }
        if (emitting_ > 0) {
            dirty_ = true;
            return;
        }
        std::vector<std::shared_ptr<Node>> removed;
        removed.swap(nodes_);
        for (auto& node : removed) {
            ReleaseObserver(*node);
        }
    }

    // Called by the owner's destructor: detaches everyone, and survives an emission in progress.
    void Abandon() {
        DetachAll();
        if (emitting_ > 0) {
            keepAlive_ = this->shared_from_this();
        }
    }

protected:
    template <class Invoke>
    void ForEach(Invoke&& invoke) {
        if (nodes_.empty()) {
            return;
        }
        EmissionScope scope(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *nodes_[i];
            if (node.disposed_) {
                continue;
            }
            if constexpr (std::is_same_v<decltype(invoke(*node.observer_)), bool>) {
                if (!invoke(*node.observer_)) {
                    break;
                }
            } else {
                invoke(*node.observer_);
            }
        }
    }

private:
    class EmissionScope {
    public:
        explicit EmissionScope(SubjectCore& core) : core_(core) { ++core_.emitting_; }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;
        ~EmissionScope() {
            if (--core_.emitting_ == 0) {
                core_.EndOfEmission();
            }
        }

    private:
        SubjectCore& core_;
    };

    template <class Notify>
    void Terminate(Notify notify) {
        EmissionScope scope(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *nodes_[i];
            if (!node.disposed_) {
                node.disposed_ = true;
                dirty_ = true;
                notify(*node.observer_);
            }
        }
        DetachAll();
    }

    void Remove(Node* node) {
        if (emitting_ > 0) {
            dirty_ = true;
            return;
        }
        auto it = std::find_if(nodes_.begin(), nodes_.end(), [node](const auto& n) { return n.get() == node; });
        if (it == nodes_.end()) {
            return;
        }
        std::shared_ptr<Node> removed = std::move(*it);
        nodes_.erase(it);
        ReleaseObserver(*removed);
    }

    // Drops the node's observer (and what it captured) once the list is consistent again, so
    // destructors that dispose further subscriptions of this list find it in order.
    static void ReleaseObserver(Node& node) { ObserverPtr<T> released = std::exchange(node.observer_, nullptr); }

    // The last statement of an emission: may destroy this core (see Abandon).
    void EndOfEmission() {
        if (dirty_) {
            dirty_ = false;
            std::vector<std::shared_ptr<Node>> removed;
            auto keep = std::stable_partition(nodes_.begin(), nodes_.end(),
                                              [](const auto& n) { return !n->disposed_; });
            removed.assign(std::make_move_iterator(keep), std::make_move_iterator(nodes_.end()));
            nodes_.erase(keep, nodes_.end());
            for (auto& node : removed) {
                ReleaseObserver(*node);
            }
        }
        if (keepAlive_) {
            std::shared_ptr<SubjectCore> last = std::move(keepAlive_);
        }
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    std::shared_ptr<SubjectCore> keepAlive_;
    int emitting_ = 0;
    bool dirty_ = false;
};

}  // namespace corvalla::platform::rx::detail
