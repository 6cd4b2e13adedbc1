#pragma once

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the component's item in the area management panel's upgrades tab (Square); done at
// the next click of the item's select button. The arrow stays.
class FocusUpgradeItemTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<int>, arrow::ITutorialArrowModifier,
                           platform::di::Lazy<area_management::IAreaManagementPanelView>>;
    using Factory = platform::di::Factory<FocusUpgradeItemTutorialStep, int, int>;

    FocusUpgradeItemTutorialStep(
        int stepIndex, int componentId, std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView);

    void Start() override;

private:
    int componentId_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView_;
};

}  // namespace corvalla::presentation::tutorials::steps
