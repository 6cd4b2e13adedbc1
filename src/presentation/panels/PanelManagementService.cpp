/*
 * Keeps the open panels on a stack and shows or hides each view as it goes on or comes off.
 * Opening pushes a view and then opens it; closing here goes through CloseTopMostPanel, which pops
 * before it hides, so a panel lower down leaves only after those above it.
 */
#include "presentation/panels/PanelManagementService.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::panels {

void PanelManagementService::OpenPanel(const std::shared_ptr<IPanelView>& view, bool closeTopMostPanel) {
    if (view == nullptr) {
        throw platform::core::ArgumentNullError("view");
    }
    // A view already on the stack keeps its place: a repeated request neither adds it twice nor
    // closes the panel on top.
    if (IsOpen(*view)) {
        return;
    }
    if (closeTopMostPanel && openPanelViews_.Count() > 0) {
        CloseTopMostPanel(false);
    }
    openPanelViews_.Push(view);
    view->Open();
}

void PanelManagementService::ClosePanel(const std::shared_ptr<IPanelView>& view, bool instantly) {
    // A view that is not on the stack closes nothing: popping on its behalf would close every
    // panel the player has open.
    if (view == nullptr || view->IsDestroyed() || !view->Visible() || !IsOpen(*view)) {
        return;
    }
    // With A, B and C open and B to close, C goes first, then B matches and A stays open.
    while (openPanelViews_.Count() > 0) {
        if (CloseTopMostPanel(instantly) == view) {
            return;
        }
    }
}

void PanelManagementService::CloseAllPanels(bool instantly) {
    // Fixed before the loop because each pop lowers Count(): with three panels, comparing i to the
    // live count would stop after two.
    std::size_t count = openPanelViews_.Count();
    for (std::size_t i = 0; i < count; ++i) {
        CloseTopMostPanel(instantly);
    }
}

std::shared_ptr<IPanelView> PanelManagementService::CloseTopMostPanel(bool /*instantly*/) {
    // Closing is always immediate.
    std::shared_ptr<IPanelView> view = openPanelViews_.Pop();
    if (!view->IsDestroyed()) {
        view->Close();
    }
    return view;
}

bool PanelManagementService::IsOpen(const IPanelView& view) const {
    for (const auto& open : openPanelViews_) {
        if (open.get() == &view) {
            return true;
        }
    }
    return false;
}

}  // namespace corvalla::presentation::panels
