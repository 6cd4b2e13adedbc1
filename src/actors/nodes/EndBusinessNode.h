/*
 * Keeps a branch waiting while the restaurant is open and lets it go on once it closes. Execute
 * subscribes to the open state and holds the subscription for the run, so the same callback serves
 * a restaurant that is closed already and one that closes later.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::actors::nodes {

// Succeeds when the restaurant is closed (at once when it is closed already) and clears the
// group's reaction icon. Never fails.
class EndBusinessNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            world::restaurant::IRestaurantProvider>;
    EndBusinessNode(std::shared_ptr<state::IActorStateModifier> actorModifier,
                    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant)
        : actorModifier_(std::move(actorModifier)), restaurant_(std::move(restaurant)) {}
    using Factory = platform::di::Factory<EndBusinessNode, std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        const RunId run = Begin(std::move(onNodeCompleted));
        Hold(run, restaurant_->IsOpen().Subscribe([this, run](bool isOpen) {
            // Open values are ignored and the wait goes on. The run check keeps a closing that
            // arrives after the run has ended from touching the icon.
            if (!isOpen && IsCurrent(run)) {
                // The icon is cleared before the report, so a reaction set by the next node is not
                // wiped.
                actorModifier_->ReactTo(state::ActorReaction::None);
                Report(behaviour_tree::NodeStatus::Success);
            }
        }));
    }
    // Stopping leaves the icon as it is; only closing clears it here.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant_;
};

}  // namespace corvalla::actors::nodes
