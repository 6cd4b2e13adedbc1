/*
 * Declares the step that has the player switch to the staff tab, so that later steps can point at
 * what that tab shows. The panel view is injected lazily and first used in Start, while completion
 * and clean-up come from TutorialStepBase.
 */
#pragma once

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the area management panel's staff tab button (Wide); done at its next click. The
// arrow stays.
class OpenStaffTabStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>,
                                            platform::di::Lazy<area_management::IAreaManagementPanelView>,
                                            arrow::ITutorialArrowModifier>;
    using Factory = platform::di::Factory<OpenStaffTabStartGameTutorialStep, int>;

    // Takes its parameters in the order of Dependencies; the index alone comes from the caller of
    // Factory.
    OpenStaffTabStartGameTutorialStep(
        int stepIndex, platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier);

    // Expects the panel view to be obtainable by now, since the arrow's parent and the button are
    // read from it.
    void Start() override;

private:
    // Lazy, so constructing the step does not fetch the view.
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
