/*
 * Declares a behaviour tree action that lasts as long as a VIP's visit. It picks an icon from the
 * actor's skins, starts the visit through a modifier and follows it through a provider, with a
 * frame source for the delay before the report. The report can come many frames after Execute
 * returns, so Stop may cut the run short in between.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "platform/di/Context.h"
#include "platform/rx/IFrameSource.h"

namespace corvalla::actors::nodes {

// The VIP guest arrives at its spot (with the icon of its first skin; a VIP without skins shows
// the first variant) and waits until its visit is over, plus one frame.
class InstantCashNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            economy::instant_cash::IInstantCashActorProvider,
                                            economy::instant_cash::IInstantCashActorModifier, platform::rx::IFrameSource>;
    // Only the actor's state is named in the factory type; the other three are listed in
    // Dependencies without Arg.
    InstantCashNode(std::shared_ptr<state::IActorStateProvider> actorState,
                    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> visit,
                    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> visitModifier,
                    std::shared_ptr<platform::rx::IFrameSource> frames)
        : actorState_(std::move(actorState)),
          visit_(std::move(visit)),
          visitModifier_(std::move(visitModifier)),
          frames_(std::move(frames)) {}
    using Factory = platform::di::Factory<InstantCashNode, std::shared_ptr<state::IActorStateProvider>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // Ends the wait, not the visit: no call goes to the visit's modifier here.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorStateProvider> actorState_;
    // The side that is read: its active flag ends the wait.
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> visit_;
    // The side that is written, by one Arrive call in each Execute.
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> visitModifier_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
};

}  // namespace corvalla::actors::nodes
