#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "platform/di/Context.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::actors::nodes {

// Succeeds with the given chance in percent: never at 0 or less, always at 100 or more, and in
// between when the chance is at least a draw from 0 to 100.
class DecideRandomNode final : public ActionNode {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<double>, shell::services::random::IRandomNumberService>;
    DecideRandomNode(double successChance, std::shared_ptr<shell::services::random::IRandomNumberService> random)
        : successChance_(successChance), random_(std::move(random)) {}
    using Factory = platform::di::Factory<DecideRandomNode, double>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    double successChance_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
};

}  // namespace corvalla::actors::nodes
