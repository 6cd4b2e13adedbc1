/*
 * Directs the player to the staff tab of the area management panel and completes on the button's
 * click, with the subscription kept in the base class's wait slot.
 */
#include "presentation/tutorials/steps/OpenStaffTabStartGameTutorialStep.h"

#include <utility>

#include "platform/di/Context.h"

namespace corvalla::presentation::tutorials::steps {

OpenStaffTabStartGameTutorialStep::OpenStaffTabStartGameTutorialStep(
    int stepIndex, platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier)
    : TutorialStepBase(stepIndex),
      areaManagementPanelView_(std::move(areaManagementPanelView)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)) {}

void OpenStaffTabStartGameTutorialStep::Start() {
    // The view is asked for here and not in the constructor, so the step can be built before the
    // panel view is needed. The arrow and the click subscription then use the same view.
    const auto& view = areaManagementPanelView_.Get();
    tutorialArrowModifier_->ShowAt(view->StaffTabTutorialParent(), arrow::ArrowSize::Wide);
    Wait(view->StaffTabButton()->OnButtonClicked().Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
