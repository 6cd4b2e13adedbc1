/*
 * Builds one page per management category inside the shared panel frame and switches between them
 * by activating a single page. All pages exist from construction on, so controllers can fill a
 * category that is not on show.
 */
#include "presentation/management/views/ManagementPanelView.h"

#include "platform/core/Errors.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::management::views {

// The frame is built first because the base class needs its behaviour before any member exists.
// The pointers ui and widgets are copied, not moved, as the same argument list also dereferences
// them.
ManagementPanelView::ManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                         std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                         std::shared_ptr<platform::tween::TweenRunner> tweens)
    : ManagementPanelView(ui, widgets,
                          std::make_unique<panels::views::PanelFrame>(
                              *ui, *widgets, std::move(tweens), "ManagementPanel",
                              shell::services::localization::LocalizationService::BuildPanelTitle())) {}

ManagementPanelView::ManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                         std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                         std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView("ManagementPanel", frame->Behaviour()), ui_(std::move(ui)), widgets_(std::move(widgets)), frame_(std::move(frame)) {
    for (ManagementCategoryType type : kManagementCategoryTypes) {
        categories_.emplace(type, std::make_shared<ManagerPanelCategoryView>(frame_->Content()));
    }
}

// Throws for a type that is not in kManagementCategoryTypes, so the result is never null.
std::shared_ptr<IManagerPanelCategoryView> ManagementPanelView::GetCategoryView(ManagementCategoryType type) const {
    auto found = categories_.find(type);
    if (found == categories_.end()) {
        throw platform::core::ArgumentOutOfRangeError("type");
    }
    return found->second;
}

// An unknown type does not throw here; it leaves every page inactive.
void ManagementPanelView::SetSelectedCategoryVisible(ManagementCategoryType type) {
    for (const auto& [category, view] : categories_) {
        view->Root()->SetActive(category == type);
    }
}

}  // namespace corvalla::presentation::management::views
