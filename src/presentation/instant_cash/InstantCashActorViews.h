/*
 * Makes a world-button controller for each actor attached and holds on to it. The caller passes
 * the actor's state and behaviour tree, and the factory adds the rest of what the controller
 * depends on.
 */
#pragma once

#include <memory>
#include <vector>

#include "actors/special/spawning/IInstantCashActorViews.h"
#include "platform/di/Dependencies.h"
#include "presentation/instant_cash/InstantCashActorController.h"

namespace corvalla::presentation::instant_cash {

// Gives the VIP guest's actor its world button's controller, which lives as long as the scene.
class InstantCashActorViews final : public actors::special::spawning::IInstantCashActorViews {
public:
    using Interfaces = platform::di::Interfaces<actors::special::spawning::IInstantCashActorViews>;
    using Dependencies = platform::di::Deps<InstantCashActorController::Factory>;
    explicit InstantCashActorViews(std::shared_ptr<InstantCashActorController::Factory> factory)
        : factory_(std::move(factory)) {}

    // The stored pointer keeps the controller alive; its destructor would end the button's
    // subscriptions. Nothing checks for repeats, so attaching the same actor twice makes two
    // controllers. Call it once per actor.
    void Attach(std::shared_ptr<actors::state::IActorStateProvider> actorStateProvider,
                std::shared_ptr<actors::behaviour::IBehaviourTreeModel> behaviourTreeModel) override {
        controllers_.push_back(
            factory_->Create(std::move(actorStateProvider), std::move(behaviourTreeModel)));
    }

    const std::vector<std::shared_ptr<InstantCashActorController>>& Controllers() const {
        return controllers_;
    }

private:
    std::shared_ptr<InstantCashActorController::Factory> factory_;
    // Grows with each Attach and is never trimmed, so the controllers stay until this object goes.
    std::vector<std::shared_ptr<InstantCashActorController>> controllers_;
};

}  // namespace corvalla::presentation::instant_cash
