#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Lazy.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/bathroom/IBathroomProvider.h"

namespace corvalla::presentation::tutorials::steps {

// Points at the purchase button of the restroom's item on the build panel (Wide); done as soon
// as the restroom is unlocked, at once when it already is.
class UnlockBathroomStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Lazy<management::IManagementPanelView>,
                           arrow::ITutorialArrowModifier, world::bathroom::IBathroomProvider>;
    using Factory = platform::di::Factory<UnlockBathroomStartGameTutorialStep, int>;

    UnlockBathroomStartGameTutorialStep(
        int stepIndex, platform::di::Lazy<management::IManagementPanelView> managementPanelView,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider);

    // InvalidOperationError when the build panel has no restroom item.
    void Start() override;

private:
    platform::di::Lazy<management::IManagementPanelView> managementPanelView_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider_;
};

}  // namespace corvalla::presentation::tutorials::steps
