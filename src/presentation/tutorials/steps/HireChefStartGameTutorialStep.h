/*
 * Declares a step that combines a pointer in the panel with a watch on the chef count. The panel
 * tells the arrow where to go, while the staff collection decides when the step is over.
 */
#pragma once

#include <memory>

#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the staff tab's hire button (Wide); done as soon as a chef is hired, at once when
// one already is.
class HireChefStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, arrow::ITutorialArrowModifier,
                                            economy::staff::IAreaStaffCollectionProvider,
                                            platform::di::Lazy<area_management::IAreaManagementPanelView>>;
    using Factory = platform::di::Factory<HireChefStartGameTutorialStep, int>;

    // The step index is the one argument given through Factory; the rest is injected, with the
    // panel view wrapped in Lazy.
    HireChefStartGameTutorialStep(
        int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider,
        platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView);

    void Start() override;

private:
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    // Source of the chef bundle, whose hired count ends the step; this step reads it and hires
    // nobody itself.
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider_;
    // Dereferenced in Start and not in the constructor, so the step can be built before the panel
    // is needed.
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
};

}  // namespace corvalla::presentation::tutorials::steps
