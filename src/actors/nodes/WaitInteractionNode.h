/*
 * Offers two ways to let time pass in a behaviour tree, both built on a scheduler. One depends on
 * the spot the actor holds and drives its progress display, so stopping it has to undo that
 * display as well; the other needs only its bounds and a random source. Each starts its wait in
 * Execute, and Stop ends the run so that a pending timer does not report.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::actors::nodes {

// Stays at the held spot for its duration (with a progress fill); a spot without a duration
// succeeds at once, nothing held fails.
class WaitInteractionNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::rx::IScheduler>;
    WaitInteractionNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                        std::shared_ptr<state::IActorStateModifier> actorModifier,
                        std::shared_ptr<platform::rx::IScheduler> scheduler)
        : blackboard_(std::move(blackboard)), actorModifier_(std::move(actorModifier)), scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<WaitInteractionNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // Ends the run and cancels the progress fill, but only if a wait was running, so stopping an
    // idle node does not touch a fill started elsewhere.
    void Stop() override;

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

// Waits a duration drawn between the minimum and maximum (both included); a maximum not above the
// minimum (the trees pass -1) means exactly the minimum.
class WaitRandomNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<double>, platform::di::Arg<double>,
                                            shell::services::random::IRandomNumberService, platform::rx::IScheduler>;
    // The order of the bounds matters because both are plain doubles: swapping them compiles, and
    // bounds of 5 and 2 would wait exactly 5 seconds.
    WaitRandomNode(double minWaitSeconds, double maxWaitSeconds,
                   std::shared_ptr<shell::services::random::IRandomNumberService> random,
                   std::shared_ptr<platform::rx::IScheduler> scheduler)
        : minWaitSeconds_(minWaitSeconds),
          maxWaitSeconds_(maxWaitSeconds),
          randomize_(maxWaitSeconds > minWaitSeconds),
          random_(std::move(random)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<WaitRandomNode, double, double>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    double minWaitSeconds_;
    double maxWaitSeconds_;
    // Fixed at construction: bounds 2 and 5 give true, while 2 and 2 or 2 and -1 give false.
    bool randomize_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::actors::nodes
