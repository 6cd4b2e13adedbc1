/*
 * Gives the player a first waiter for free by paying the hiring cost in advance, then ends the
 * step whether or not the hire succeeded.
 */
#include "presentation/tutorials/steps/HireWaiterStartGameTutorialStep.h"

#include <utility>

#include "presentation/tutorials/steps/StaffBundles.h"

namespace corvalla::presentation::tutorials::steps {

HireWaiterStartGameTutorialStep::HireWaiterStartGameTutorialStep(
    int stepIndex, std::shared_ptr<economy::cash::ICashModifier> cashModifier,
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider)
    : TutorialStepBase(stepIndex),
      cashModifier_(std::move(cashModifier)),
      areaStaffCollectionProvider_(std::move(areaStaffCollectionProvider)) {}

void HireWaiterStartGameTutorialStep::Start() {
    const auto& waiters = StaffBundleOf(*areaStaffCollectionProvider_, economy::staff::StaffType::Waiter);
    // Kept in a local so that the credit and its return use the same figure. With cash 5 and cost
    // 20, the credit makes 25 and either path leads back to 5.
    const double hiringCost = waiters->Provider()->HiringCost();
    cashModifier_->Add(hiringCost);
    if (!waiters->Modifier()->TryHire()) {
        cashModifier_->TryDeduct(hiringCost);
    }
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
