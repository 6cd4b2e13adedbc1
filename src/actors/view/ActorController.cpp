/*
 * Pushes one actor's state into its view through subscriptions made in the constructor. The view
 * first gets its resolver, group size and skins, since the handlers draw with them. Most streams
 * call the view directly; reactions go through OnReactionEvent, which looks up the sprite and may
 * start a timer to hide it. The subscriptions and that timer are all added to disposer_.
 */
#include "actors/view/ActorController.h"

#include <chrono>

#include "actors/state/ActorReactionExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::view {

using state::ActorReaction;

ActorController::ActorController(const std::shared_ptr<state::IActorStateProvider>& actorState,
                                 const std::shared_ptr<behaviour::IBehaviourTreeModel>& behaviourTree,
                                 std::shared_ptr<animation::IAnimationResolver> resolver,
                                 std::shared_ptr<IActorView> view,
                                 std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig,
                                 std::shared_ptr<platform::rx::IScheduler> scheduler)
    : view_(std::move(view)),
      reactionConfig_(std::move(reactionConfig)),
      scheduler_(std::move(scheduler)),
      reactionTimer_(std::make_shared<platform::rx::SerialDisposable>()) {
    if (!actorState) {
        throw platform::core::ArgumentNullError("actorState");
    }
    if (!behaviourTree) {
        throw platform::core::ArgumentNullError("behaviourTree");
    }
    if (!resolver) {
        throw platform::core::ArgumentNullError("resolver");
    }
    // Tested through the member, because the parameter was already moved from in the initialiser
    // list.
    if (!view_) {
        throw platform::core::ArgumentNullError("view");
    }
    disposer_->Add(reactionTimer_);

    // The order matters to ActorView: facing and walking need the resolver, and SetBaseSkins
    // checks the skins against the persons shown, so the count comes first.
    view_->SetAnimationResolver(std::move(resolver));
    view_->SetActiveEntitiesCount(actorState->EntityCount());
    view_->SetBaseSkins(actorState->Skins());
    view_->DisableAllOverheadBubbles();

    // The handlers hold plain pointers. view_ keeps the view alive with this controller, but the
    // controller does not own the state, which must outlive the subscriptions.
    IActorView* target = view_.get();
    state::IActorStateProvider* state = actorState.get();
    disposer_->Add(actorState->CurrentPosition().Subscribe(
        [target](const platform::core::Vector3& position) { target->SetPosition(position); }));
    // Facing and walking together choose the animation, so the current walking flag is passed
    // along; without a value yet the actor counts as standing.
    disposer_->Add(
        actorState->FacingDirection().Subscribe([target, state](foundation::extensions::FacingDirection d) {
            target->SetFacingDirection(d, state->IsInTransit().HasValue() && state->IsInTransit().Value());
        }));
    disposer_->Add(
        actorState->IsInTransit().Subscribe([target](bool inTransit) { target->SetIsInTransit(inTransit); }));
    disposer_->Add(
        actorState->OnInteractionStarted().Subscribe([target](waypoints::IInteractionPoint* point) {
            if (point != nullptr) {
                target->SetInteraction(*point);
            }
        }));
    disposer_->Add(actorState->OnInteractionEnded().Subscribe(
        [target](platform::rx::Unit) { target->ResetLocalPositions(); }));
    // Skins() sends no event on a reroll, so the skins are read again here, before the actor
    // becomes visible in the old ones.
    disposer_->Add(behaviourTree->IsActive().Subscribe([target, state](bool isActive) {
        if (isActive) {
            target->SetBaseSkins(state->Skins());
        }
        target->SetVisible(isActive);
    }));
    disposer_->Add(actorState->OnTimedProgressStartedSeconds().Subscribe(
        [target](double seconds) { target->ShowProgress(static_cast<float>(seconds)); }));
    disposer_->Add(actorState->OnTimedProgressCanceled().Subscribe(
        [target](platform::rx::Unit) { target->HideProgress(); }));
    disposer_->Add(actorState->OnReactionEvent().Subscribe(
        [this](ActorReaction reaction) { OnReactionEvent(reaction); }));
}

void ActorController::OnReactionEvent(ActorReaction reaction) {
    if (reaction == ActorReaction::None) {
        view_->HideReaction();
        return;
    }
    view_->ShowReaction(reactionConfig_->GetSprite(reaction));
    // Drops the timer of the previous reaction. With a timeout of 2 s, a failure at 0 s followed
    // by another reaction at 1 s would otherwise lose the new icon at 2 s.
    reactionTimer_->Clear();
    // A reaction that is not timed gets no timer and stays until another event replaces or hides
    // it.
    if (state::ActorReactionExtensions::IsTimed(reaction)) {
        reactionTimer_->Set(
            scheduler_->Schedule(std::chrono::duration<double>(reactionConfig_->ReactionTimeoutSeconds()),
                                 [view = view_.get()] { view->HideReaction(); }));
    }
}

}  // namespace corvalla::actors::view
