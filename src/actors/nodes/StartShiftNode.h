/*
 * Two mirrored waits on the working flag of a staff type. Each first asks whether the shift is
 * already over, or not yet begun, and then reports without looking at the flag. Otherwise it
 * subscribes to the flag and reports on the first value that fits, provided its run is still the
 * current one.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Waits until the staff type works (at once while it works); after the shift it succeeds at once.
class StartShiftNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<economy::staff::IAreaStaffProvider>>>;
    explicit StartShiftNode(std::shared_ptr<economy::staff::IAreaStaffProvider> staff) : staff_(std::move(staff)) {}
    using Factory = platform::di::Factory<StartShiftNode, std::shared_ptr<economy::staff::IAreaStaffProvider>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        const RunId run = Begin(std::move(onNodeCompleted));
        // Asked before the flag, because a wait for true that starts after the shift could go on
        // until some later shift.
        if (staff_->IsAfterShift()) {
            Report(behaviour_tree::NodeStatus::Success);
            return;
        }
        // While the staff works, the value arrives during Subscribe, so Report can run before Hold
        // is given the subscription.
        Hold(run, staff_->IsWorking().Subscribe([this, run](bool isWorking) {
            if (isWorking && IsCurrent(run)) {
                Report(behaviour_tree::NodeStatus::Success);
            }
        }));
    }
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<economy::staff::IAreaStaffProvider> staff_;
};

// Waits until the staff type no longer works (at once when it does not); before the shift it
// succeeds at once.
class EndShiftNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<economy::staff::IAreaStaffProvider>>>;
    explicit EndShiftNode(std::shared_ptr<economy::staff::IAreaStaffProvider> staff) : staff_(std::move(staff)) {}
    using Factory = platform::di::Factory<EndShiftNode, std::shared_ptr<economy::staff::IAreaStaffProvider>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        const RunId run = Begin(std::move(onNodeCompleted));
        // A shift not yet begun counts as ended here, so the node does not wait through the whole
        // of it.
        if (staff_->IsBeforeShift()) {
            Report(behaviour_tree::NodeStatus::Success);
            return;
        }
        Hold(run, staff_->IsWorking().Subscribe([this, run](bool isWorking) {
            // The opposite test to StartShiftNode: of the values true, true, false, the third one
            // reports.
            if (!isWorking && IsCurrent(run)) {
                Report(behaviour_tree::NodeStatus::Success);
            }
        }));
    }
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<economy::staff::IAreaStaffProvider> staff_;
};

}  // namespace corvalla::actors::nodes
