#pragma once

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the area management panel's close button (Wide); when it is pressed, or the panel is
// hidden any other way (already hidden at the start counts), the arrow is hidden and the step
// is done.
class CloseAreaManagerTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>,
                                            platform::di::Lazy<area_management::IAreaManagementPanelView>,
                                            arrow::ITutorialArrowModifier>;
    using Factory = platform::di::Factory<CloseAreaManagerTutorialStep, int>;

    CloseAreaManagerTutorialStep(
        int stepIndex, platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier);

    void Start() override;

private:
    void Finish();

    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
