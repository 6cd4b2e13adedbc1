/*
 * Registers one serial slot with the parent and puts a fresh group into it after a reset, so the
 * parent holds a single entry however often the lifecycle restarts.
 */
#include "foundation/lifetime/CustomLifecycle.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::lifetime {

CustomLifecycle::CustomLifecycle(IDisposer& parent) : slot_(std::make_shared<platform::rx::SerialDisposable>()) {
    parent.Add(slot_);
}

std::shared_ptr<CustomLifecycle> CustomLifecycle::Create(IDisposer& parent) {
    return std::make_shared<CustomLifecycle>(parent);
}

void CustomLifecycle::Add(platform::rx::DisposablePtr disposable) {
    if (!disposable) {
        throw platform::core::ArgumentNullError("disposable");
    }
    if (slot_->IsDisposed()) {
        group_.reset();
        disposable->Dispose();
        return;
    }
    if (!group_ || group_->IsDisposed()) {
        group_ = std::make_shared<platform::rx::CompositeDisposable>();
        slot_->Set(group_);
    }
    group_->Add(std::move(disposable));
}

void CustomLifecycle::Reset() {
    // Dropped before the slot is cleared, so an Add made during the disposal doesn't join the
    // group that is ending.
    group_.reset();
    slot_->Clear();  // disposes the group the slot holds
}

}  // namespace corvalla::foundation::lifetime
