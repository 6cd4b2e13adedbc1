/*
 * Declares the build panel's view, which joins the common panel behaviour to the category pages
 * that controllers fill and select. The frame supplies the content area, and the map finds each
 * page by its category.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/management/views/ManagerPanelCategoryView.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::management::views {

// The build panel drawn: the shared panel frame with one page per category.
class ManagementPanelView final : public panels::views::PanelView, public IManagementPanelView {
public:
    ManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                        std::shared_ptr<platform::tween::TweenRunner> tweens);

    // The page stays owned by this view as well; callers share it.
    std::shared_ptr<IManagerPanelCategoryView> GetCategoryView(ManagementCategoryType type) const override;
    void SetSelectedCategoryVisible(ManagementCategoryType type) override;
    std::shared_ptr<platform::ui::UiElement> CloseButtonTutorialAnchor() const override {
        return frame_->CloseButton();
    }

    // The reference is valid only as long as this view lives.
    const panels::views::PanelFrame& Frame() const { return *frame_; }

private:
    // Takes a finished frame so that its behaviour can be passed to PanelView before the frame
    // moves into frame_.
    ManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                        std::unique_ptr<panels::views::PanelFrame> frame);

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    std::unique_ptr<panels::views::PanelFrame> frame_;
    // Filled once in the constructor; the set of categories does not change afterwards.
    std::map<ManagementCategoryType, std::shared_ptr<ManagerPanelCategoryView>> categories_;
};

}  // namespace corvalla::presentation::management::views
