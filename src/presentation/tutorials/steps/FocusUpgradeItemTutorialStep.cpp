/*
 * Marks one upgrade item with the arrow and ends the step when that item's select button is
 * clicked. The same component id finds both the arrow's parent and the button, so the two belong
 * to one item.
 */
#include "presentation/tutorials/steps/FocusUpgradeItemTutorialStep.h"

#include <utility>

#include "platform/di/Context.h"

namespace corvalla::presentation::tutorials::steps {

FocusUpgradeItemTutorialStep::FocusUpgradeItemTutorialStep(
    int stepIndex, int componentId, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView)
    : TutorialStepBase(stepIndex),
      componentId_(componentId),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      areaManagementPanelView_(std::move(areaManagementPanelView)) {}

void FocusUpgradeItemTutorialStep::Start() {
    // The lazy panel view is first used here and not in the constructor, so building the step does
    // not touch the panel.
    const auto upgradesTab = areaManagementPanelView_->UpgradesTab();
    tutorialArrowModifier_->ShowAt(upgradesTab->GetComponentTutorialParent(componentId_),
                                   arrow::ArrowSize::Square);
    Wait(upgradesTab->GetComponentItemView(componentId_)->SelectButton()->OnButtonClicked().Subscribe([this] {
        Complete();
    }));
}

}  // namespace corvalla::presentation::tutorials::steps
