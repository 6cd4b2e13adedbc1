#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/view/IActorView.h"
#include "actors/view/views/ActorEntityComponent.h"
#include "actors/view/views/ActorViewSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTween.h"
#include "presentation/effects/ISortingOrderComponent.h"

namespace corvalla::actors::view::views {

// The drawn actor: a group of skeleton persons under one object and, above them, the progress
// bar and the reaction bubble (one at a time). The reaction's pop-up tween is made with the view
// and replayed by every reaction.
//
// A person keeps its own facing (the group's, or its seat's): new base skins show at once in it,
// so a reused actor never wears its previous skins. A seat's drawing order lasts while the actor
// sits; the order before it (the view's, or a sorting zone's) comes back when it stands up.
class ActorView final : public platform::engine::Component,
                        public IActorView,
                        public presentation::effects::ISortingOrderComponent {
public:
    struct Art {
        std::shared_ptr<const platform::skeleton::SkeletonData> skeleton;
        std::shared_ptr<const platform::render::SpriteAtlas> people;
        std::shared_ptr<const platform::render::SpriteAtlasRegistry> ui;
    };

    // A new view on a new child of parent named name. Throws ArgumentNullError for missing art,
    // ArgumentOutOfRangeError naming "entityCount" for a template of no persons.
    static std::shared_ptr<ActorView> Create(platform::engine::SceneObject& parent, const std::string& name,
                                             const ActorViewSettings& settings, const Art& art,
                                             std::shared_ptr<platform::tween::TweenRunner> tweens);

    ActorView(ActorViewSettings settings, std::vector<std::shared_ptr<ActorEntityComponent>> entities,
              std::shared_ptr<platform::engine::SceneObject> bubbles,
              std::shared_ptr<platform::engine::SceneObject> progress,
              std::shared_ptr<platform::render::SpriteRenderer> progressFill,
              std::shared_ptr<platform::engine::SceneObject> reaction,
              std::shared_ptr<platform::render::SpriteRenderer> reactionIcon,
              std::shared_ptr<const platform::render::SpriteAtlasRegistry> ui,
              std::shared_ptr<platform::tween::TweenRunner> tweens);

    // IActorView
    void SetAnimationResolver(std::shared_ptr<animation::IAnimationResolver> resolver) override;
    void SetActiveEntitiesCount(int count) override;
    void SetBaseSkins(const std::vector<std::string>& skins) override;
    void SetPosition(platform::core::Vector3 position) override;
    void SetFacingDirection(foundation::extensions::FacingDirection direction, bool isInTransit) override;
    void SetIsInTransit(bool isInTransit) override;
    void SetInteraction(const waypoints::IInteractionPoint& point) override;
    void ResetLocalPositions() override;
    void ShowProgress(float durationSeconds) override;
    void HideProgress() override;
    void ShowReaction(const std::string& icon) override;
    void HideReaction() override;
    void DisableAllOverheadBubbles() override;
    void SetVisible(bool visible) override;

    // ISortingOrderComponent: every shown person, now and after its next seat.
    void SetAllSortingOrders(int order) override;

    // Advances the shown persons' animations.
    void Advance(float deltaSeconds);

    const std::vector<std::shared_ptr<ActorEntityComponent>>& Entities() const { return entities_; }
    std::size_t ActiveEntityCount() const { return active_.size(); }
    bool IsProgressShown() const { return progress_->ActiveSelf(); }
    float ProgressFill() const { return fillAmount_; }
    bool IsReactionShown() const { return reaction_->ActiveSelf(); }
    const platform::render::Sprite* ReactionIcon() const { return reactionIcon_->GetSprite(); }
    platform::core::Vector3 ReactionScale() const { return reaction_->LocalScale(); }
    platform::core::Vector3 BubblesLocalPosition() const { return bubbles_->LocalPosition(); }

protected:
    void OnDestroy() override;

private:
    struct Person {
        std::shared_ptr<ActorEntityComponent> entity;
        foundation::extensions::FacingDirection facing = foundation::extensions::FacingDirection::Down;
        int order = 0;  // the order outside a seat
    };

    void ApplyFacing(Person& person, foundation::extensions::FacingDirection direction);
    void SetFill(float amount);
    const animation::IAnimationResolver& Resolver() const;

    ActorViewSettings settings_;
    std::vector<std::shared_ptr<ActorEntityComponent>> entities_;
    std::vector<Person> active_;
    std::shared_ptr<platform::engine::SceneObject> bubbles_;
    std::shared_ptr<platform::engine::SceneObject> progress_;
    std::shared_ptr<platform::render::SpriteRenderer> progressFill_;
    std::shared_ptr<platform::engine::SceneObject> reaction_;
    std::shared_ptr<platform::render::SpriteRenderer> reactionIcon_;
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> ui_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<animation::IAnimationResolver> resolver_;
    foundation::extensions::FacingDirection facing_ = foundation::extensions::FacingDirection::Down;
    bool isInTransit_ = false;
    float fillAmount_ = 0.0f;
    std::shared_ptr<platform::tween::ValueTween<float>> progressTween_;
    std::shared_ptr<platform::tween::Sequence> reactionTween_;
};

}  // namespace corvalla::actors::view::views
