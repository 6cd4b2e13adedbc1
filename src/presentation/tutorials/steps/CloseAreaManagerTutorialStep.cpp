/*
 * Leads the player to close the area management panel. Start either finishes at once or shows the
 * arrow and waits, and both paths end in Finish.
 */
#include "presentation/tutorials/steps/CloseAreaManagerTutorialStep.h"

#include <utility>

#include "platform/di/Context.h"
#include "presentation/tutorials/steps/PanelCloses.h"

namespace corvalla::presentation::tutorials::steps {

CloseAreaManagerTutorialStep::CloseAreaManagerTutorialStep(
    int stepIndex, platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier)
    : TutorialStepBase(stepIndex),
      areaManagementPanelView_(std::move(areaManagementPanelView)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)) {}

void CloseAreaManagerTutorialStep::Start() {
    // The view is resolved at Start, not in the constructor, so the step can be made without
    // asking for it.
    const auto& view = areaManagementPanelView_.Get();
    if (!view->Visible()) {
        Finish();
        return;
    }
    tutorialArrowModifier_->ShowAt(view->CloseButtonTutorialParent(), arrow::ArrowSize::Wide);
    Wait(PanelCloses(*view).Subscribe([this] { Finish(); }));
}

void CloseAreaManagerTutorialStep::Finish() {
    // The wait ends first, so a further close cannot run Finish again. Complete comes last: the
    // next step may show its own arrow inside that call, and a later HideArrows would remove it.
    EndWait();
    tutorialArrowModifier_->HideArrows();
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
