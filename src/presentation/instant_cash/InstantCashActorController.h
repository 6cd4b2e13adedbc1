#pragma once

#include <memory>

#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/instant_cash/IInstantCashCharacterView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"
#include "presentation/panels/IOpenPanelService.h"

namespace corvalla::presentation::instant_cash {

// The VIP guest's world button: it follows the guest, can be tapped while the guest's tree runs
// and the guest is not walking, and a tap opens the offer. The VIP spawner makes it once, with
// the guest's actor.
class InstantCashActorController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<actors::state::IActorStateProvider>>,
                           platform::di::Arg<std::shared_ptr<actors::behaviour::IBehaviourTreeModel>>,
                           economy::instant_cash::IInstantCashCharacterView, panels::IOpenPanelService>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    InstantCashActorController(std::shared_ptr<actors::state::IActorStateProvider> actorStateProvider,
                               std::shared_ptr<actors::behaviour::IBehaviourTreeModel> behaviourTreeModel,
                               std::shared_ptr<economy::instant_cash::IInstantCashCharacterView> view,
                               std::shared_ptr<panels::IOpenPanelService> openPanelService);
    ~InstantCashActorController() override;
    using Factory =
        platform::di::Factory<InstantCashActorController, std::shared_ptr<actors::state::IActorStateProvider>,
                              std::shared_ptr<actors::behaviour::IBehaviourTreeModel>>;

private:
    void UpdateButton();

    std::shared_ptr<actors::state::IActorStateProvider> actorStateProvider_;
    std::shared_ptr<actors::behaviour::IBehaviourTreeModel> behaviourTreeModel_;
    std::shared_ptr<economy::instant_cash::IInstantCashCharacterView> view_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
};

}  // namespace corvalla::presentation::instant_cash
