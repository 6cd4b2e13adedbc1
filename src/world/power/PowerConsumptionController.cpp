/*
 * Keeps one HUD label in step with two numbers. A single callback is subscribed to both the power
 * used and the maximum; it ignores the value it is handed and reads both afresh, so either change
 * redraws the full text.
 */
#include "world/power/PowerConsumptionController.h"

#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::world::power {

PowerConsumptionController::PowerConsumptionController(std::shared_ptr<IPowerConsumptionView> view,
                                                       std::shared_ptr<IPowerConsumptionProvider> power)
    : view_(std::move(view)), power_(std::move(power)) {
    if (!view_) {
        throw platform::core::ArgumentNullError("view");
    }
}

// Ends the subscriptions while view_ and power_ still exist, since their callback captures this.
PowerConsumptionController::~PowerConsumptionController() {
    disposer_->Dispose();
}

void PowerConsumptionController::Initialize() {
    auto show = [this](int) {
        view_->SetPowerText(shell::services::localization::LocalizationService::PowerOutOfMaxConsumption(
            static_cast<double>(power_->PowerConsumption().Value()),
            static_cast<double>(power_->MaxPowerConsumption().Value())));
    };
    disposer_->Add(power_->PowerConsumption().Subscribe(show));
    disposer_->Add(power_->MaxPowerConsumption().Subscribe(show));
}

}  // namespace corvalla::world::power
