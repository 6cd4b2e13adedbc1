#pragma once

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the build panel's close button (Square); when it is pressed, or the panel is hidden
// any other way (already hidden at the start counts), the arrow is hidden and the step is done.
class CloseManagerTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Lazy<management::IManagementPanelView>,
                           arrow::ITutorialArrowModifier>;
    using Factory = platform::di::Factory<CloseManagerTutorialStep, int>;

    CloseManagerTutorialStep(int stepIndex,
                             platform::di::Lazy<management::IManagementPanelView> managementPanelView,
                             std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier);

    void Start() override;

private:
    void Finish();

    platform::di::Lazy<management::IManagementPanelView> managementPanelView_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
