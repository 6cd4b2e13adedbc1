#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "economy/staff/IStaffMemberProvider.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Succeeds when the staff member is let go: its hired flag switches from true to false. Never
// fails; a member not hired at the start must first be hired and then let go.
class QuitEmploymentNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<economy::staff::IStaffMemberProvider>>>;
    explicit QuitEmploymentNode(std::shared_ptr<economy::staff::IStaffMemberProvider> member)
        : member_(std::move(member)) {}
    using Factory = platform::di::Factory<QuitEmploymentNode, std::shared_ptr<economy::staff::IStaffMemberProvider>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<economy::staff::IStaffMemberProvider> member_;
};

}  // namespace corvalla::actors::nodes
