/*
 * Asks for an upgrade in one area: the arrow marks the upgrade button and the step listens to that
 * area's upgrade percentage. RequireArea checks the area at construction, and the base class ends
 * the subscription on completion.
 */
#include "presentation/tutorials/steps/UpgradeAreaTutorialStep.h"

#include <utility>

#include "foundation/reactive/CustomRxExtensions.h"
#include "platform/di/Context.h"
#include "presentation/tutorials/steps/AreaArgument.h"

namespace corvalla::presentation::tutorials::steps {

UpgradeAreaTutorialStep::UpgradeAreaTutorialStep(
    int stepIndex, world::AreaType areaType,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    platform::di::Lazy<area_management::IAreaManagementPanelView> areaManagementPanelView,
    std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider)
    : TutorialStepBase(stepIndex),
      areaType_(RequireArea(areaType)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      areaManagementPanelView_(std::move(areaManagementPanelView)),
      roomCollectionProvider_(std::move(roomCollectionProvider)) {}

void UpgradeAreaTutorialStep::Start() {
    tutorialArrowModifier_->ShowAt(areaManagementPanelView_->UpgradeTutorialParent(), arrow::ArrowSize::Wide);
    const auto area = roomCollectionProvider_->GetAreaUpgradeableComponentsCollectionProvider(areaType_);
    // The current percentage is skipped, as it would otherwise complete the step at once. With 40
    // at the start, the 40 is dropped and the next value completes the step, be it 41 or 39, since
    // AsUnit discards the number.
    Wait(foundation::reactive::CustomRxExtensions::SkipValueOnSubscribe(area->UpgradePercentage())
             .AsUnit()
             .Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
