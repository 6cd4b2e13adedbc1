#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"

namespace corvalla::economy::instant_cash {

// The VIP offer panel. Its view is set up on the first opening: "Watch" is bound to the video
// command (interactable while it can execute), both answers close the offer (the visit ends,
// then the panel closes), and the sum and the icon follow the visit. When the visit ends by any
// path the open panel closes, so no answer can reach a visit that is over.
class InstantCashCharacterPanelController final : public foundation::lifetime::AbstractDisposableFeature,
                                                  public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IInstantCashCharacterPanelProvider, IInstantCashActorProvider,
                                            IInstantCashActorModifier, IInstantCashCharacterPanelView>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    InstantCashCharacterPanelController(
        std::shared_ptr<IInstantCashCharacterPanelProvider> instantCashCharacterPanelProvider,
        std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider,
        std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier,
        std::shared_ptr<IInstantCashCharacterPanelView> view);
    ~InstantCashCharacterPanelController() override;

    // Closes the panel whenever the visit ends.
    void Initialize() override;

    // Opens the offer while a visit runs (the world button and the HUD bubble ask for it).
    void Open();
    const std::shared_ptr<IInstantCashCharacterPanelView>& View() const { return view_; }

private:
    void InitializeView();
    void CloseOffer();

    std::shared_ptr<IInstantCashCharacterPanelProvider> instantCashCharacterPanelProvider_;
    std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider_;
    std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier_;
    std::shared_ptr<IInstantCashCharacterPanelView> view_;
    bool isViewInitialized_ = false;
};

}  // namespace corvalla::economy::instant_cash
