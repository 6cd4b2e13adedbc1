/*
 * Leads the player to close the build panel, in the same way as CloseAreaManagerTutorialStep but
 * with this panel's view, anchor and arrow size.
 */
#include "presentation/tutorials/steps/CloseManagerTutorialStep.h"

#include <utility>

#include "platform/di/Context.h"
#include "presentation/tutorials/steps/PanelCloses.h"

namespace corvalla::presentation::tutorials::steps {

CloseManagerTutorialStep::CloseManagerTutorialStep(
    int stepIndex, platform::di::Lazy<management::IManagementPanelView> managementPanelView,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier)
    : TutorialStepBase(stepIndex),
      managementPanelView_(std::move(managementPanelView)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)) {}

void CloseManagerTutorialStep::Start() {
    const auto& view = managementPanelView_.Get();
    // A panel that is already hidden leaves nothing to point at, so the step ends without showing
    // an arrow.
    if (!view->Visible()) {
        Finish();
        return;
    }
    tutorialArrowModifier_->ShowAt(view->CloseButtonTutorialAnchor(), arrow::ArrowSize::Square);
    Wait(PanelCloses(*view).Subscribe([this] { Finish(); }));
}

void CloseManagerTutorialStep::Finish() {
    // Also reached with no wait open, from the early exit in Start. The arrow is hidden before
    // Complete, so that an arrow shown by the next step stays.
    EndWait();
    tutorialArrowModifier_->HideArrows();
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
