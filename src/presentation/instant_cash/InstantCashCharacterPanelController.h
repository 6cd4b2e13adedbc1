#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/instant_cash/IInstantCashCharacterPanelView.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"

namespace corvalla::presentation::instant_cash {

// The VIP offer panel. Its view is set up on the first opening: "Watch" is bound to the video
// command (interactable while it can execute), both answers close the offer (the visit ends,
// then the panel closes), and the sum and the icon follow the visit. When the visit ends by any
// path the open panel closes, so no answer can reach a visit that is over (and "Watch" cannot
// run without a visit). Its own close button only hides it; the guest waits on.
class InstantCashCharacterPanelController final
    : public panels::PanelController<IInstantCashCharacterPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<IInstantCashCharacterPanelView>, panels::IPanelOpenStrategy,
                           panels::IOpenPanelService, foundation::lifetime::IDisposer,
                           economy::instant_cash::IInstantCashCharacterPanelProvider,
                           economy::instant_cash::IInstantCashActorProvider,
                           economy::instant_cash::IInstantCashActorModifier, InstantCashConfig>;

    InstantCashCharacterPanelController(
        platform::di::Lazy<IInstantCashCharacterPanelView> view,
        std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<economy::instant_cash::IInstantCashCharacterPanelProvider>
            instantCashCharacterPanelProvider,
        std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> instantCashActorProvider,
        std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier,
        std::shared_ptr<InstantCashConfig> instantCashConfig);

protected:
    void InitializeView() override;

private:
    void CloseOffer();

    std::shared_ptr<economy::instant_cash::IInstantCashCharacterPanelProvider>
        instantCashCharacterPanelProvider_;
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> instantCashActorProvider_;
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier_;
    std::shared_ptr<InstantCashConfig> instantCashConfig_;
    bool isViewMade_ = false;
};

}  // namespace corvalla::presentation::instant_cash
