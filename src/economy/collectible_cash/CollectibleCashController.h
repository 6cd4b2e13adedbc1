/*
 * Connects the tip jar's amount with its view in both directions. A tap makes the modifier
 * collect, which changes the amount, and the amount's subscription then updates the sprite and the
 * button. The tap handler therefore touches nothing in the view itself. Everything started in
 * Initialize is handed to the disposer and ends with the controller.
 */
#pragma once

#include <memory>

#include "economy/collectible_cash/CollectibleCashConfig.h"
#include "economy/collectible_cash/ICollectibleCashProvider.h"
#include "economy/collectible_cash/ICollectibleCashView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"

namespace corvalla::economy::collectible_cash {

// The jar shows full with its tap button while it holds tips, empty without; a tap collects them
// at the jar. The tap icon bobs for as long as the controller lives. The jar's view is made in
// the lobby by its template.
class CollectibleCashController final : public foundation::lifetime::AbstractDisposableFeature,
                                        public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<ICollectibleCashView, ICollectibleCashProvider,
                                            ICollectibleCashModifier, CollectibleCashConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    CollectibleCashController(std::shared_ptr<ICollectibleCashView> view,
                              std::shared_ptr<ICollectibleCashProvider> collectibleCashProvider,
                              std::shared_ptr<ICollectibleCashModifier> collectibleCashModifier,
                              std::shared_ptr<CollectibleCashConfig> collectibleCashConfig)
        : view_(std::move(view)),
          collectibleCashProvider_(std::move(collectibleCashProvider)),
          collectibleCashModifier_(std::move(collectibleCashModifier)),
          collectibleCashConfig_(std::move(collectibleCashConfig)) {}
    // The subscriptions capture this, so they are ended here, before the members they use are
    // destroyed.
    ~CollectibleCashController() override { disposer_->Dispose(); }

    // Meant to run once per controller: a second call would add a second set of subscriptions and
    // another icon hover.
    void Initialize() override {
        // The anchor position is read at each tap, not when subscribing, so the payment appears
        // where the anchor is at that moment.
        disposer_->Add(view_->OnCollectClicked().Subscribe(
            [this] { collectibleCashModifier_->Collect(view_->CashGainAnchorPosition()); }));
        disposer_->Add(collectibleCashProvider_->Amount().Subscribe([this](double amount) {
            // One flag drives both the sprite and the button, so they cannot disagree: 0 gives the
            // empty jar without a button, 0.5 the full jar with one.
            const bool full = amount > 0.0;
            view_->SetJarSprite(full ? collectibleCashConfig_->FullSprite()
                                     : collectibleCashConfig_->EmptySprite());
            view_->SetCollectButtonVisible(full);
        }));
        disposer_->Add(view_->StartIconHover());
    }

    const std::shared_ptr<ICollectibleCashView>& View() const { return view_; }

private:
    std::shared_ptr<ICollectibleCashView> view_;
    std::shared_ptr<ICollectibleCashProvider> collectibleCashProvider_;
    std::shared_ptr<ICollectibleCashModifier> collectibleCashModifier_;
    std::shared_ptr<CollectibleCashConfig> collectibleCashConfig_;
};

}  // namespace corvalla::economy::collectible_cash
