#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/Subject.h"
#include "presentation/panels/IReadOnlyReactiveStack.h"

namespace corvalla::presentation::panels {

// A last-in first-out stack that reports each push after it happened and each pop after it
// happened, so a subscriber reading Count sees the stack as it now is.
template <class T>
class ReactiveStack final : public IReadOnlyReactiveStack<T> {
public:
    ~ReactiveStack() override {
        added_.OnCompleted();
        removed_.OnCompleted();
    }

    void Push(T entry) {
        items_.push_back(entry);
        added_.OnNext(entry);
    }
    // Throws InvalidOperationError on an empty stack.
    T Pop() {
        if (items_.empty()) {
            throw platform::core::InvalidOperationError("Cannot pop an empty stack");
        }
        T entry = items_.back();
        items_.pop_back();
        removed_.OnNext(entry);
        return entry;
    }
    const T& Peek() const {
        if (items_.empty()) {
            throw platform::core::InvalidOperationError("Cannot peek into an empty stack");
        }
        return items_.back();
    }

    platform::rx::Observable<T> ObserveAdd() const override { return added_; }
    platform::rx::Observable<T> ObserveRemove() const override { return removed_; }
    std::size_t Count() const override { return items_.size(); }
    const std::vector<T>& Items() const override { return items_; }

private:
    std::vector<T> items_;
    platform::rx::Subject<T> added_;
    platform::rx::Subject<T> removed_;
};

}  // namespace corvalla::presentation::panels
