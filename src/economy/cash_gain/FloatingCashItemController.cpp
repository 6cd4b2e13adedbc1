/*
 * Plays a floating text each time the item signals a show. The signal's handler takes no data, so
 * Show reads position and amount from the provider, fills the view and starts the animation. The
 * item is marked active at the start and inactive when the animation completes.
 */
#include "economy/cash_gain/FloatingCashItemController.h"

#include "platform/rx/Disposable.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::cash_gain {

FloatingCashItemController::FloatingCashItemController(
    std::shared_ptr<IFloatingCashItemProvider> floatingCashItemProvider,
    std::shared_ptr<IFloatingCashItemModifier> floatingCashItemModifier,
    std::shared_ptr<IFloatingCashItemView> floatingCashView)
    : floatingCashItemProvider_(std::move(floatingCashItemProvider)),
      floatingCashItemModifier_(std::move(floatingCashItemModifier)),
      floatingCashView_(std::move(floatingCashView)) {
    // The animation is killed with the controller's bag, without its completion.
    std::weak_ptr<IFloatingCashItemView> view = floatingCashView_;
    // The weak pointer keeps this bag entry from prolonging the view's life; a view already gone
    // needs no stop.
    disposer_->Add(platform::rx::Disposable::Create([view] {
        if (auto v = view.lock()) {
            v->Stop();
        }
    }));
    disposer_->Add(floatingCashItemProvider_->OnShowAmount().Subscribe([this] { Show(); }));
}

FloatingCashItemController::~FloatingCashItemController() {
    // Ends the show subscription, whose callback holds a raw this, and stops the animation while
    // the members still exist.
    disposer_->Dispose();
}

void FloatingCashItemController::Show() {
    floatingCashItemModifier_->SetIsActive(true);
    floatingCashView_->SetPosition(floatingCashItemProvider_->Position());
    floatingCashView_->SetCashGainText(shell::services::localization::LocalizationService::CashAmountWithIcon(
        floatingCashItemProvider_->Amount(), false));
    // Lets the item be destroyed during the animation, in which case the completion does nothing.
    std::weak_ptr<IFloatingCashItemModifier> item = floatingCashItemModifier_;
    floatingCashView_->Play([item] {
        if (auto i = item.lock()) {
            i->SetIsActive(false);
        }
    });
}

}  // namespace corvalla::economy::cash_gain
