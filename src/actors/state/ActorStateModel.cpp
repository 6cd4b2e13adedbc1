/*
 * Sets up an actor's state, ties its streams to the disposer bag and holds the operations that
 * take more than one step. The reactions all go out through ReactTo, and SpawnAt combines two
 * plain setters. Reset prepares the state for another run of the tree without moving the actor.
 */
#include "actors/state/ActorStateModel.h"

#include <utility>

#include "actors/state/ActorReactionExtensions.h"
#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::actors::state {

namespace {

// Lets the initializer list reject a null pointer before the next initializer uses it.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) {
        throw platform::core::ArgumentNullError(name);
    }
    return value;
}

// Completes the subject's subscribers when the bag ends; holds the subject weakly.
template <class T>
platform::rx::DisposablePtr CompleteOnDispose(const platform::rx::Subject<T>& subject) {
    return platform::rx::Disposable::Create([observer = subject.AsObserver()] { observer->OnCompleted(); });
}

}  // namespace

// Initializers run in the order the members are declared: skins_ reads the member skinRepository_,
// as the parameter has been moved from, and actorData is checked for moveSpeed_ before the next
// line uses it.
ActorStateModel::ActorStateModel(ActorType actor, int entityCount,
                                 std::shared_ptr<skins::IActorSkinRepository> skinRepository,
                                 std::shared_ptr<ActorLookAheadTracker> lookAheadTracker,
                                 std::shared_ptr<data::IActorData> actorData)
    : actor_(actor),
      entityCount_(entityCount),
      skinRepository_(Required(std::move(skinRepository), "skinRepository")),
      lookAheadTracker_(Required(std::move(lookAheadTracker), "lookAheadTracker")),
      moveSpeed_(Required(actorData, "actorData")->GetMoveSpeed(actor)),
      maxWaitTimeSeconds_(actorData->GetMaxWaitTimeSeconds(actor)),
      skins_(skinRepository_->GetSkins(entityCount)) {
    AddToBag();
}

// Properties supply their own disposable; subjects are wrapped so that their subscribers are
// completed.
void ActorStateModel::AddToBag() {
    disposer_->Add(currentWaypoint_.AsDisposable());
    disposer_->Add(currentPosition_.AsDisposable());
    disposer_->Add(facingDirection_.AsDisposable());
    disposer_->Add(isInTransit_.AsDisposable());
    disposer_->Add(CompleteOnDispose(onInteractionStarted_));
    disposer_->Add(CompleteOnDispose(onInteractionEnded_));
    disposer_->Add(CompleteOnDispose(onCashEarned_));
    disposer_->Add(CompleteOnDispose(onTimedProgressStartedSeconds_));
    disposer_->Add(CompleteOnDispose(onTimedProgressCanceled_));
    disposer_->Add(CompleteOnDispose(onReactionEvent_));
}

std::shared_ptr<platform::engine::SceneObject> ActorStateModel::LookAheadTracker() const {
    return lookAheadTracker_->GetSceneObject();
}

void ActorStateModel::ReactToQuitQueue() {
    ReactTo(ActorReaction::LostPatienceInQueue);
}

// Throws for a kind without a reaction before any event goes out; WashBasin, for one, is sent as
// FailedToGetSink.
void ActorStateModel::ReactToFailedInteraction(waypoints::Interaction interaction) {
    ReactTo(ActorReactionExtensions::ToReaction(interaction));
}

void ActorStateModel::SpawnAt(waypoints::IWaypoint* waypoint) {
    if (waypoint == nullptr) {
        throw platform::core::ArgumentNullError("waypoint");
    }
    // The null check comes first, so a bad call changes nothing. The waypoint goes before the
    // position, so position subscribers already see the new waypoint.
    SetCurrentWaypoint(waypoint);
    SetCurrentPosition(waypoint->Position());
}

void ActorStateModel::RerollSkin() {
    // Draws again for the same group size; no event announces it.
    skins_ = skinRepository_->GetSkins(entityCount_);
}

void ActorStateModel::Reset() {
    SetIsInTransit(false);
    // The values taken out are dropped; only the emptying matters.
    nextWaypoint_.Consume();
    nextInteractionProvider_.Consume();
    tableInteractionProvider_.Consume();
    earnCashInteraction_.Consume();
}

}  // namespace corvalla::actors::state
