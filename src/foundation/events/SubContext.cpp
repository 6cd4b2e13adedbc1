/*
 * Ties a handle to the disposable group of one child context: items added through it end with the
 * group, or at once when the group has already gone.
 */
#include "foundation/events/SubContext.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::events {

SubContext::SubContext(std::shared_ptr<platform::rx::CompositeDisposable> group) : group_(std::move(group)) {
    if (!group_) {
        throw platform::core::ArgumentNullError("group");
    }
}

void SubContext::Add(platform::rx::DisposablePtr disposable) {
    if (!disposable) {
        throw platform::core::ArgumentNullError("disposable");
    }
    if (group_) {
        group_->Add(std::move(disposable));  // a group ended by the factory disposes it at once
    } else {
        disposable->Dispose();
    }
}

void SubContext::Dispose() {
    // Emptied before disposal, so a dispose hook that calls back into this handle finds no group.
    if (auto group = std::exchange(group_, nullptr)) {
        group->Dispose();
    }
}

}  // namespace corvalla::foundation::events
