/*
 * Runs one actor's tree and publishes whether it is active. Start and Stop are the two ends of a
 * run: the root's completion callback calls Stop, and Restart chains the two across a frame. The
 * pending start lives in subDisposer_, which both ends clear.
 */
#include "actors/behaviour/BehaviourTreeModel.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::actors::behaviour {

using behaviour_tree::NodeStatus;

BehaviourTreeModel::BehaviourTreeModel(std::shared_ptr<state::IActorBlackboard> actorBlackboard,
                                       BehaviourTree behaviourTree,
                                       std::shared_ptr<platform::rx::IFrameSource> frames)
    : actorBlackboard_(std::move(actorBlackboard)),
      behaviourTree_(std::move(behaviourTree)),
      frames_(std::move(frames)),
      subDisposer_(std::make_shared<platform::rx::SerialDisposable>()) {
    if (!actorBlackboard_) {
        throw platform::core::ArgumentNullError("actorBlackboard");
    }
    if (!behaviourTree_.StartNode) {
        throw platform::core::ArgumentNullError("behaviourTree");
    }
    disposer_->Add(isActive_.AsDisposable());
    disposer_->Add(subDisposer_);
}

void BehaviourTreeModel::Start() {
    if (isActive_.Value()) {
        throw platform::core::InvalidOperationError("Cannot start AI: Already running");
    }
    subDisposer_->Clear();
    // Set before Execute, because a tree that completes inside that call runs Stop at once;
    // setting the flag afterwards would leave a finished tree marked active.
    isActive_.SetValue(true);
    actorBlackboard_->Reset();
    // The tree holds this callback, and the runner holds the tree: refer back weakly.
    std::weak_ptr<BehaviourTreeModel> weak = weak_from_this();
    behaviourTree_.StartNode->Execute([weak](NodeStatus) {
        if (const auto self = weak.lock()) {
            self->Stop();
        }
    });
}

void BehaviourTreeModel::Stop() {
    subDisposer_->Clear();
    behaviourTree_.StartNode->Stop();
    isActive_.SetValue(false);
}

void BehaviourTreeModel::Restart() {
    // A second Restart in the same frame lands here: the first has already stopped the tree, so
    // this one starts immediately and Start drops the pending start.
    if (!isActive_.Value()) {
        Start();
        return;
    }
    Stop();
    StartOnNextFrame();
}

void BehaviourTreeModel::StartOnNextFrame() {
    std::weak_ptr<BehaviourTreeModel> weak = weak_from_this();
    subDisposer_->Set(frames_->OnUpdate().Take(1).Subscribe([weak](const platform::rx::Unit&) {
        if (const auto self = weak.lock()) {
            self->Start();  // drops this subscription first
        }
    }));
}

}  // namespace corvalla::actors::behaviour
