/*
 * Watches the parent's child count frame by frame and moves the object back to its place when the
 * count differs from the last one seen. The subscription made in OnAttached drives Check, and
 * watchedChildCount_ carries the memory between frames.
 */
#include "foundation/layout/ForceSiblingIndex.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::foundation::layout {

using platform::engine::SceneObject;

ForceSiblingIndex::ForceSiblingIndex(std::shared_ptr<platform::rx::IFrameSource> frames, bool forceLast,
                                     int fixedIndex)
    : frames_(std::move(frames)), forceLast_(forceLast), fixedIndex_(fixedIndex) {
    if (!frames_) {
        throw platform::core::ArgumentNullError("frames");
    }
}

ForceSiblingIndex::~ForceSiblingIndex() {
    // The subscription's callback captures this, so it must end with the component.
    if (watch_) {
        watch_->Dispose();
    }
}

void ForceSiblingIndex::OnAttached() {
    watch_ = frames_->OnUpdate().Subscribe([this](const platform::rx::Unit&) { Check(); });
    Check();
}

void ForceSiblingIndex::OnDestroy() {
    if (watch_) {
        watch_->Dispose();
    }
}

void ForceSiblingIndex::Check() {
    std::shared_ptr<SceneObject> object = GetSceneObject();
    // The remembered count is left alone here, so a change made while the object was inactive is
    // noticed once it is active again.
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) {
        return;
    }
    std::shared_ptr<SceneObject> parent = object->Parent();
    if (!parent) {
        // Forgetting the count makes the next parent count as a change, even with the same number
        // of children.
        watchedChildCount_.reset();
        return;
    }
    const std::size_t count = parent->ChildCount();
    if (watchedChildCount_ == count) {
        return;
    }
    watchedChildCount_ = count;
    PutInPlace(*object);
}

void ForceSiblingIndex::PutInPlace(SceneObject& object) const {
    if (forceLast_) {
        object.SetAsLastSibling();
    } else {
        // A negative index cast straight to size_t would become a huge one; -3 becomes 0 instead.
        object.SetSiblingIndex(static_cast<std::size_t>(std::max(fixedIndex_, 0)));
    }
}

}  // namespace corvalla::foundation::layout
