/*
 * Lets assignment and disposal come in either order, tracked by two separate flags.
 */
#include "platform/rx/SingleAssignmentDisposable.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::rx {

void SingleAssignmentDisposable::Set(DisposablePtr item) {
    if (assigned_) {
        throw core::InvalidOperationError("SingleAssignmentDisposable is already assigned");
    }
    // Marked even when the slot is already disposed or the item is null, so a second call throws
    // then too.
    assigned_ = true;
    if (disposed_) {
        if (item) {
            item->Dispose();
        }
        return;
    }
    current_ = std::move(item);
}

void SingleAssignmentDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DisposablePtr item = std::exchange(current_, nullptr);
    if (item) {
        item->Dispose();
    }
}

}  // namespace corvalla::platform::rx
