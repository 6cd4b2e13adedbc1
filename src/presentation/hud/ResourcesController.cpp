#include "presentation/hud/ResourcesController.h"

#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::hud {

ResourcesController::ResourcesController(std::shared_ptr<IResourcesHudView> view,
                                         std::shared_ptr<economy::cash::ICashPersistence> cashPersistence)
    : view_(std::move(view)), cashPersistence_(std::move(cashPersistence)) {
    // The feature's own group holds the subscription; it joins the game context's bag when the
    // container injects it.
    disposer_->Add(cashPersistence_->Cash().Subscribe([this](double cash) {
        view_->SetCashText(shell::services::localization::LocalizationService::CashAmountWithIcon(cash, false));
    }));
}

}  // namespace corvalla::presentation::hud
