/*
 * Ties a panel's visibility to its root element's active flag; once the root is destroyed, the
 * panel reads as hidden.
 */
#include "presentation/panels/views/BasicPanelView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::panels::views {

BasicPanelView::BasicPanelView(std::shared_ptr<platform::ui::UiElement> root)
    : root_(platform::core::RequireNotNull(std::move(root), "root")) {
    root_->SetActive(false);
}

BasicPanelView::~BasicPanelView() {
    visibleChanged_.OnCompleted();
}

bool BasicPanelView::Visible() const {
    return !root_->IsDestroyed() && root_->ActiveSelf();
}

void BasicPanelView::SetVisible(bool visible) {
    // Published before the root changes, so a subscriber should use the value passed, not
    // Visible().
    visibleChanged_.OnNext(visible);
    if (!root_->IsDestroyed()) {
        root_->SetActive(visible);
    }
}

}  // namespace corvalla::presentation::panels::views
