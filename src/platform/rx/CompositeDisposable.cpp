/*
 * Owns a list of disposables and ends them through DisposeAll, which Clear and Dispose share.
 * Dispose is Clear plus a permanent flag that changes what Add does afterwards.
 */
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::rx {

void DisposeAll(std::vector<DisposablePtr>& items) {
    std::exception_ptr firstError;
    for (auto& item : items) {
        try {
            item->Dispose();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) {
        throw core::ArgumentNullError("item");
    }
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) {
        return false;
    }
    // Take the handle out and erase the slot before disposing: the item may change items_ from its
    // own Dispose, which would invalidate the iterator.
    DisposablePtr removed = std::move(*it);
    items_.erase(it);
    removed->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Swap the items out first: an item may add to or clear this group while it is disposed.
    std::vector<DisposablePtr> items;
    items.swap(items_);
    DisposeAll(items);
}

void CompositeDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before Clear, so an item that calls back into Dispose returns at once and one that calls
    // Add has its addition disposed instead of stored.
    disposed_ = true;
    Clear();
}

}  // namespace corvalla::platform::rx
