/*
 * Points the player at the hire button and ends the step once the number of hired chefs is above
 * zero. The step reacts to the count and not to a click, so a press that hires nobody leaves it
 * waiting.
 */
#include "presentation/tutorials/steps/HireChefStartGameTutorialStep.h"

#include <utility>

#include "platform/di/Context.h"
#include "presentation/tutorials/steps/StaffBundles.h"

namespace corvalla::presentation::tutorials::steps {

HireChefStartGameTutorialStep::HireChefStartGameTutorialStep(
    int stepIndex, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider,
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView)
    : TutorialStepBase(stepIndex),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      areaStaffCollectionProvider_(std::move(areaStaffCollectionProvider)),
      areaManagementPanelView_(std::move(areaManagementPanelView)) {}

void HireChefStartGameTutorialStep::Start() {
    tutorialArrowModifier_->ShowAt(areaManagementPanelView_->HireTutorialParent(), arrow::ArrowSize::Wide);
    const auto chefs =
        StaffBundleOf(*areaStaffCollectionProvider_, economy::staff::StaffType::Chef)->Provider();
    // The filter drops a count of 0 and lets 1 or more through. AsUnit then discards the number,
    // as the callback needs just the signal.
    Wait(chefs->HiredStaff().Where([](int hired) { return hired > 0; }).AsUnit().Subscribe([this] {
        Complete();
    }));
}

}  // namespace corvalla::presentation::tutorials::steps
