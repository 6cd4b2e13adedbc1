/*
 * Keeps an actor's data behind three interfaces: one to read it, one to change it and a blackboard
 * for its tree. Lasting values sit in reactive properties, which can be read at any time; passing
 * events go through subjects, which store nothing, so a listener has to subscribe before the
 * event. Each setter writes to the private member that the matching getter shows read-only, which
 * is how a change made by the tree reaches the view. Speed, waiting time and group size are fixed
 * at construction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/data/IActorData.h"
#include "actors/skins/IActorSkinRepository.h"
#include "actors/state/ActorLookAheadTracker.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::actors::state {

// One actor's state: what it is, where it stands and faces, whether it walks, the events its
// view shows, and its blackboard. Nothing of it is saved. Made by its Factory:
//   stateFactory->Create(ActorType::Customer, groupSize, customerSkins);
// Its reactive values and streams end with the context's disposer bag.
class ActorStateModel : public foundation::lifetime::AbstractDisposableFeature,
                        public IActorStateProvider,
                        public IActorStateModifier,
                        public IActorBlackboard {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<ActorType>, platform::di::Arg<int>,
                                            platform::di::Arg<std::shared_ptr<skins::IActorSkinRepository>>,
                                            ActorLookAheadTracker, data::IActorData>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentNullError without a skin repository, tracker or actor data.
    ActorStateModel(ActorType actor, int entityCount,
                    std::shared_ptr<skins::IActorSkinRepository> skinRepository,
                    std::shared_ptr<ActorLookAheadTracker> lookAheadTracker,
                    std::shared_ptr<data::IActorData> actorData);
    using Factory =
        platform::di::Factory<ActorStateModel, ActorType, int, std::shared_ptr<skins::IActorSkinRepository>>;

    // IActorStateProvider
    ActorType Actor() const override { return actor_; }
    // The number of people this one actor stands for: the tutorial group passes 2, the manager and
    // each staff member 1.
    int EntityCount() const override { return entityCount_; }
    float MoveSpeed() const override { return moveSpeed_; }
    float MaxWaitTimeSeconds() const override { return maxWaitTimeSeconds_; }
    // Refers to the live list, so RerollSkin changes what a kept reference shows; copy it to hold
    // on to the old skins.
    const std::vector<std::string>& Skins() const override { return skins_; }
    // Hands out the scene object that carries the tracker, not the tracker component.
    std::shared_ptr<platform::engine::SceneObject> LookAheadTracker() const override;
    // The reference is to a member of this model, so it must not be used after the model is gone.
    // The value is null until a waypoint is first set.
    const platform::rx::IReadOnlyReactiveProperty<waypoints::IWaypoint*>& CurrentWaypoint() const override {
        return currentWaypoint_;
    }
    const platform::rx::IReadOnlyReactiveProperty<platform::core::Vector3>& CurrentPosition() const override {
        return currentPosition_;
    }
    const platform::rx::IReadOnlyReactiveProperty<foundation::extensions::FacingDirection>& FacingDirection()
        const override {
        return facingDirection_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInTransit() const override { return isInTransit_; }
    // Callers get the observable side of the subject and so can listen but not send.
    platform::rx::Observable<waypoints::IInteractionPoint*> OnInteractionStarted() const override {
        return onInteractionStarted_.AsObservable();
    }
    platform::rx::Observable<platform::rx::Unit> OnInteractionEnded() const override {
        return onInteractionEnded_.AsObservable();
    }
    platform::rx::Observable<double> OnCashEarned() const override { return onCashEarned_.AsObservable(); }
    platform::rx::Observable<double> OnTimedProgressStartedSeconds() const override {
        return onTimedProgressStartedSeconds_.AsObservable();
    }
    platform::rx::Observable<platform::rx::Unit> OnTimedProgressCanceled() const override {
        return onTimedProgressCanceled_.AsObservable();
    }
    platform::rx::Observable<ActorReaction> OnReactionEvent() const override {
        return onReactionEvent_.AsObservable();
    }

    // IActorStateModifier
    void SetCurrentWaypoint(waypoints::IWaypoint* waypoint) override { currentWaypoint_.SetValue(waypoint); }
    // Leaves the current waypoint alone, so the two can differ, as for staff who have been created
    // but not yet spawned. Use SpawnAt to set both.
    void SetCurrentPosition(platform::core::Vector3 position) override {
        currentPosition_.SetValue(position);
    }
    void SetFacingDirection(foundation::extensions::FacingDirection facingDirection) override {
        facingDirection_.SetValue(facingDirection);
    }
    void SetIsInTransit(bool isInTransit) override { isInTransit_.SetValue(isInTransit); }
    // Passes the raw pointer on to current subscribers; the model neither keeps nor owns it.
    void StartInteraction(waypoints::IInteractionPoint* interactionPoint) override {
        onInteractionStarted_.OnNext(interactionPoint);
    }
    void EndInteraction() override { onInteractionEnded_.OnNext({}); }
    void EarnCash(double amount) override { onCashEarned_.OnNext(amount); }
    // Announces a length in seconds and no more: the model runs no clock, so a subscriber has to
    // time it, and CancelTimedProgress is a separate event.
    void StartTimedProgressSeconds(double seconds) override {
        onTimedProgressStartedSeconds_.OnNext(seconds);
    }
    void CancelTimedProgress() override { onTimedProgressCanceled_.OnNext({}); }
    void ReactToQuitQueue() override;
    void ReactToFailedInteraction(waypoints::Interaction interaction) override;
    // The single way out for reactions; the two more specific calls above end here. The reaction
    // is not stored, so a late subscriber cannot ask which icon is showing.
    void ReactTo(ActorReaction actorReaction) override { onReactionEvent_.OnNext(actorReaction); }
    void SpawnAt(waypoints::IWaypoint* waypoint) override;
    void RerollSkin() override;

    // IActorBlackboard
    void Reset() override;
    // The items are handed out by reference, so tree nodes fill and empty the model's own items;
    // Reset empties all four.
    WaypointItem& NextWaypoint() override { return nextWaypoint_; }
    InteractionItem& NextInteractionProvider() override { return nextInteractionProvider_; }
    TableItem& TableInteractionProvider() override { return tableInteractionProvider_; }
    EarnCashItem& EarnCashInteraction() override { return earnCashInteraction_; }

private:
    // Called at the end of the constructor. A new property or subject has to be added there too,
    // or it will not end with the bag.
    void AddToBag();

    // The order of these fields matters, as they are initialized from top to bottom:
    // skinRepository_ and entityCount_ must stay above skins_, and moveSpeed_, whose initializer
    // checks the actor data for null, above maxWaitTimeSeconds_.
    ActorType actor_;
    int entityCount_;
    // Kept after construction because RerollSkin asks it again.
    std::shared_ptr<skins::IActorSkinRepository> skinRepository_;
    std::shared_ptr<ActorLookAheadTracker> lookAheadTracker_;
    float moveSpeed_;
    float maxWaitTimeSeconds_;
    std::vector<std::string> skins_;

    // Null means the actor has not been put at a waypoint yet.
    platform::rx::ReactiveProperty<waypoints::IWaypoint*> currentWaypoint_{nullptr};
    platform::rx::ReactiveProperty<platform::core::Vector3> currentPosition_{platform::core::Vector3{}};
    // An actor faces right until told otherwise; neither SpawnAt nor Reset changes it.
    platform::rx::ReactiveProperty<foundation::extensions::FacingDirection> facingDirection_{
        foundation::extensions::FacingDirection::Right};
    platform::rx::ReactiveProperty<bool> isInTransit_{false};
    // Events without memory: each value reaches those subscribed at that moment, and completion
    // comes from the bag.
    platform::rx::Subject<waypoints::IInteractionPoint*> onInteractionStarted_;
    platform::rx::Subject<platform::rx::Unit> onInteractionEnded_;
    platform::rx::Subject<double> onCashEarned_;
    platform::rx::Subject<double> onTimedProgressStartedSeconds_;
    platform::rx::Subject<platform::rx::Unit> onTimedProgressCanceled_;
    platform::rx::Subject<ActorReaction> onReactionEvent_;

    // Empty or filled independently of each other; together with isInTransit_ they are all that
    // Reset touches.
    WaypointItem nextWaypoint_;
    InteractionItem nextInteractionProvider_;
    TableItem tableInteractionProvider_;
    EarnCashItem earnCashInteraction_;
};

}  // namespace corvalla::actors::state
