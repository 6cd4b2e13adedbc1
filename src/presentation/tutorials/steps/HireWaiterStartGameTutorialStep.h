#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Hires a waiter on the player's behalf: it credits one waiter's hiring cost and hires, so the
// cash ends where it was. A refused hire (the waiters at their maximum) takes the credit back.
// Done at once.
class HireWaiterStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, economy::cash::ICashModifier,
                                            economy::staff::IAreaStaffCollectionProvider>;
    using Factory = platform::di::Factory<HireWaiterStartGameTutorialStep, int>;

    HireWaiterStartGameTutorialStep(
        int stepIndex, std::shared_ptr<economy::cash::ICashModifier> cashModifier,
        std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider);

    void Start() override;

private:
    std::shared_ptr<economy::cash::ICashModifier> cashModifier_;
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider_;
};

}  // namespace corvalla::presentation::tutorials::steps
