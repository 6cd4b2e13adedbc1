#pragma once

#include "actors/nodes/ActionNode.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Never reports: the end condition of a loop that is never to end.
class InfiniteNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<>;
    InfiniteNode() = default;
    using Factory = platform::di::Factory<InfiniteNode>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override { Begin(std::move(onNodeCompleted)); }
    void Stop() override { EndRun(); }
};

}  // namespace corvalla::actors::nodes
