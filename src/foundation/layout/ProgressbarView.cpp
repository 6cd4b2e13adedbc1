/*
 * Drives a progress bar through two separate objects: the fill goes to the sprite's material
 * values, visibility to the scene object.
 */
#include "foundation/layout/ProgressbarView.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

ProgressbarView::ProgressbarView(std::shared_ptr<IMaterialPropertyTarget> progressbar,
                                 std::shared_ptr<platform::engine::SceneObject> view)
    : progressbar_(std::move(progressbar)), view_(std::move(view)) {
    if (!progressbar_) {
        throw platform::core::ArgumentNullError("progressbar");
    }
    if (!view_) {
        throw platform::core::ArgumentNullError("view");
    }
}

void ProgressbarView::SetProgress(double progress) {
    // The value is narrowed to float but not clamped, so its range is up to the caller.
    progressbar_->SetFloat(KFillProperty, static_cast<float>(progress));
}

void ProgressbarView::SetVisible(bool visible) {
    view_->SetActive(visible);
}

}  // namespace corvalla::foundation::layout
