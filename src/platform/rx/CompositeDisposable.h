#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::rx {

// A group of disposables that end together.
// - Add after the group was disposed disposes the item at once.
// - Dispose runs every item once, in insertion order; if items throw, the rest are still disposed
//   and the first error is rethrown at the end. A second Dispose does nothing.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Throws ArgumentNullError for a null item.
    void Add(DisposablePtr item);

    // Removes the item and disposes it; false when the group does not hold it.
    bool Remove(const DisposablePtr& item);

    // Disposes every current item (same error rule as Dispose) and stays open for new ones.
    void Clear();

    void Dispose() override;

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

// Disposes every item in order; rethrows the first error after all were disposed.
void DisposeAll(std::vector<DisposablePtr>& items);

}  // namespace corvalla::platform::rx
