#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/behaviour_tree/IBehaviourTreeNode.h"

namespace corvalla::actors::behaviour_tree::testing {

// A leaf driven by the test: it reports when told to, or at once when `immediate` is set.
// Every callback it was handed is kept, so a test can also play a child that reports for a run
// that was already stopped.
class FakeNode : public IBehaviourTreeNode {
public:
    explicit FakeNode(std::string name = {}, std::vector<std::string>* log = nullptr)
        : name_(std::move(name)), log_(log) {}

    void Execute(NodeCompletedCallback onNodeCompleted) override {
        ++executeCount;
        Log("execute ");
        received.push_back(onNodeCompleted);
        current_ = std::move(onNodeCompleted);
        if (immediate) {
            Complete(*immediate);
        }
    }

    void Stop() override {
        ++stopCount;
        Log("stop ");
        current_ = nullptr;
    }

    // Reports for the current run, as a well-behaved node does; nothing after Stop.
    void Complete(NodeStatus status) {
        NodeCompletedCallback callback = std::exchange(current_, nullptr);
        if (callback) {
            callback(status);
        }
    }

    bool IsRunning() const { return static_cast<bool>(current_); }

    std::optional<NodeStatus> immediate;
    int executeCount = 0;
    int stopCount = 0;
    std::vector<NodeCompletedCallback> received;

private:
    void Log(const char* what) {
        if (log_ != nullptr) {
            log_->push_back(what + name_);
        }
    }

    std::string name_;
    std::vector<std::string>* log_;
    NodeCompletedCallback current_;
};

// Counts what a parent was told.
struct Reports {
    int count = 0;
    std::optional<NodeStatus> last;

    NodeCompletedCallback Callback() {
        return [this](NodeStatus status) {
            ++count;
            last = status;
        };
    }
};

}  // namespace corvalla::actors::behaviour_tree::testing
