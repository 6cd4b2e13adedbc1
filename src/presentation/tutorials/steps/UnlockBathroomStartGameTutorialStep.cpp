/*
 * Guides the player to buy the restroom: it finds the restroom's item among the build category's
 * views, points at its purchase button and waits for the unlocked state to become true. The wait
 * follows that state and not the click, so a click that does not unlock the restroom leaves the
 * step waiting.
 */
#include "presentation/tutorials/steps/UnlockBathroomStartGameTutorialStep.h"

#include <utility>

#include "foundation/reactive/ReactivePropertyExtensions.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"

namespace corvalla::presentation::tutorials::steps {

UnlockBathroomStartGameTutorialStep::UnlockBathroomStartGameTutorialStep(
    int stepIndex, platform::di::Lazy<management::IManagementPanelView> managementPanelView,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider)
    : TutorialStepBase(stepIndex),
      managementPanelView_(std::move(managementPanelView)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      bathroomProvider_(std::move(bathroomProvider)) {}

void UnlockBathroomStartGameTutorialStep::Start() {
    const auto build = managementPanelView_->GetCategoryView(management::ManagementCategoryType::Build);
    const auto& items = build->BuildItemViews();
    const auto restroom = items.find(world::AreaType::Bathroom);
    // Checked before the arrow is shown and the wait is set, so a failed start leaves neither
    // behind. A null view is treated like an absent one.
    if (restroom == items.end() || restroom->second == nullptr) {
        throw platform::core::InvalidOperationError("The build panel has no restroom item to point at");
    }
    tutorialArrowModifier_->ShowAt(restroom->second->PurchaseButtonTutorialAnchor(), arrow::ArrowSize::Wide);
    // With the restroom already unlocked, Complete runs during Subscribe, and Wait then disposes
    // the subscription it receives.
    Wait(foundation::reactive::ReactivePropertyExtensions::IfTrue(bathroomProvider_->IsUnlocked())
             .AsUnit()
             .Subscribe([this] { Complete(); }));
}

}  // namespace corvalla::presentation::tutorials::steps
