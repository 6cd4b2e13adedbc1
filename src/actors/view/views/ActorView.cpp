/*
 * Draws an actor as a group of persons under one root object, with a progress and a reaction
 * bubble. Create builds the object tree and hands its parts to the constructor, which shows nobody
 * until SetActiveEntitiesCount fills active_, the list that facing, animation, sorting and
 * placement work on. A resolver must be set before facing or walking is. The root moves in world
 * space, while followers and bubbles are placed relative to it. Showing either bubble hides the
 * other.
 */
#include "actors/view/views/ActorView.h"

#include <algorithm>

#include "actors/animation/FacingExtensions.h"
#include "platform/core/Errors.h"
#include "platform/skeleton/SkeletonInstance.h"
#include "platform/tween/Ease.h"

namespace corvalla::actors::view::views {

using foundation::extensions::FacingDirection;
using platform::core::Vector3;
using platform::engine::SceneObject;
using platform::render::SpriteRenderer;

namespace {

std::shared_ptr<SpriteRenderer> AddSprite(SceneObject& object,
                                          const platform::render::SpriteAtlasRegistry& ui,
                                          const ActorViewSettings& settings, const std::string& sprite,
                                          int order) {
    auto renderer = object.AddComponent<SpriteRenderer>(ui.FindSprite(settings.uiAtlas, sprite));
    renderer->SetSortingLayer(settings.sortingLayer);
    renderer->SetOrder(order);
    return renderer;
}

}  // namespace

// All checks run before the first child is created, so a refused call leaves nothing behind under
// the parent.
std::shared_ptr<ActorView> ActorView::Create(SceneObject& parent, const std::string& name,
                                             const ActorViewSettings& settings, const Art& art,
                                             std::shared_ptr<platform::tween::TweenRunner> tweens) {
    if (!art.skeleton) {
        throw platform::core::ArgumentNullError("art.skeleton");
    }
    if (!art.people) {
        throw platform::core::ArgumentNullError("art.people");
    }
    if (!art.ui) {
        throw platform::core::ArgumentNullError("art.ui");
    }
    if (!tweens) {
        throw platform::core::ArgumentNullError("tweens");
    }
    if (settings.entityCount < 1) {
        throw platform::core::ArgumentOutOfRangeError("entityCount",
                                                      "An actor view needs at least one person");
    }
    auto root = parent.CreateChild(name);
    std::vector<std::shared_ptr<ActorEntityComponent>> entities;
    for (int i = 0; i < settings.entityCount; ++i) {
        auto person = root->CreateChild("Person" + std::to_string(i));
        // Each person gets a skeleton instance of its own over the shared skeleton art, so skins
        // and animations can differ within the group.
        auto renderer = person->AddComponent<platform::skeleton::SkeletonRenderer>(
            std::make_shared<platform::skeleton::SkeletonInstance>(art.skeleton), art.people,
            settings.skeletonScale);
        renderer->SetSortingLayer(settings.sortingLayer);
        renderer->SetOrder(settings.sortingOrder);
        entities.push_back(person->AddComponent<ActorEntityComponent>(renderer));
    }
    auto bubbles = root->CreateChild("Bubbles");
    auto progress = bubbles->CreateChild("Progress");
    AddSprite(*progress, *art.ui, settings, settings.progressFrameSprite, settings.bubbleSortingOrder);
    // One order above the frame, so the fill is drawn over it. It has its own object because
    // SetFill shifts it without moving the frame.
    auto fill = AddSprite(*progress->CreateChild("Fill"), *art.ui, settings, settings.progressFillSprite,
                          settings.bubbleSortingOrder + 1);
    auto reaction = bubbles->CreateChild("Reaction");
    const auto bubble =
        AddSprite(*reaction, *art.ui, settings, settings.reactionBubbleSprite, settings.bubbleSortingOrder);
    auto iconObject = reaction->CreateChild("Icon");
    // The bubble's pivot is its tail's tip; the icon sits in the bubble's middle.
    if (const auto* sprite = bubble->GetSprite()) {
        // The offset runs from the pivot to the centre: a bubble 2 wide and 1 high with its pivot
        // at (0.5, 0) puts the icon at (0, 0.5).
        iconObject->SetLocalPosition(
            {(0.5f - sprite->pivot.x) * sprite->Size().x, (0.5f - sprite->pivot.y) * sprite->Size().y, 0.0f});
    }
    auto icon = AddSprite(*iconObject, *art.ui, settings, {}, settings.bubbleSortingOrder + 1);
    return root->AddComponent<ActorView>(settings, std::move(entities), std::move(bubbles),
                                         std::move(progress), std::move(fill), std::move(reaction),
                                         std::move(icon), art.ui, std::move(tweens));
}

ActorView::ActorView(ActorViewSettings settings, std::vector<std::shared_ptr<ActorEntityComponent>> entities,
                     std::shared_ptr<SceneObject> bubbles, std::shared_ptr<SceneObject> progress,
                     std::shared_ptr<SpriteRenderer> progressFill, std::shared_ptr<SceneObject> reaction,
                     std::shared_ptr<SpriteRenderer> reactionIcon,
                     std::shared_ptr<const platform::render::SpriteAtlasRegistry> ui,
                     std::shared_ptr<platform::tween::TweenRunner> tweens)
    : settings_(std::move(settings)),
      entities_(std::move(entities)),
      bubbles_(std::move(bubbles)),
      progress_(std::move(progress)),
      progressFill_(std::move(progressFill)),
      reaction_(std::move(reaction)),
      reactionIcon_(std::move(reactionIcon)),
      ui_(std::move(ui)),
      tweens_(std::move(tweens)) {
    bubbles_->SetLocalPosition(Vector3(settings_.overheadBubblesOffset));
    bubbles_->SetLocalScale({settings_.bubbleScale, settings_.bubbleScale, 1.0f});
    // The pop-up is made now, so the first reaction pops up like every later one.
    reaction_->SetLocalScale({0.0f, 0.0f, 0.0f});
    reactionTween_ = tweens_->CreateSequence();
    // The tween's value is a fraction of the target scale, so a target of 2 is at 1 when t is 0.5.
    auto grow = tweens_->Value<float>(0.0f, 1.0f, settings_.reactionAppearTimeSeconds, [this](float t) {
        reaction_->SetLocalScale(settings_.reactionTargetScale * t);
    });
    grow->SetEase(platform::tween::Ease::InOutSine);
    reactionTween_->Append(grow);
    // Without this the sequence would be gone after its first run, and ShowReaction could not
    // restart it.
    reactionTween_->SetAutoKill(false);
    reactionTween_->Pause();
    SetActiveEntitiesCount(0);
    DisableAllOverheadBubbles();
}

// Both tweens call back into this view, so they must end with it. ShowReaction and HideReaction
// test reactionTween_ because it is null from here on.
void ActorView::OnDestroy() {
    if (progressTween_) {
        progressTween_->Kill();
        progressTween_.reset();
    }
    if (reactionTween_) {
        reactionTween_->Kill();
        reactionTween_.reset();
    }
}

// Turns a missing resolver into an error that names the cause, instead of a null dereference in
// the methods that use it.
const animation::IAnimationResolver& ActorView::Resolver() const {
    if (!resolver_) {
        throw platform::core::InvalidOperationError("The actor view has no animation resolver yet");
    }
    return *resolver_;
}

void ActorView::SetAnimationResolver(std::shared_ptr<animation::IAnimationResolver> resolver) {
    if (!resolver) {
        throw platform::core::ArgumentNullError("resolver");
    }
    resolver_ = std::move(resolver);
}

// Hides everybody first, then rebuilds active_ from the front of entities_. Each person starts
// with the view's last facing and records its present sorting order, which ResetLocalPositions
// brings back after an interaction.
void ActorView::SetActiveEntitiesCount(int count) {
    for (const auto& entity : entities_) {
        entity->SetActive(false);
    }
    std::vector<Person> persons;
    // The count is clamped at both ends: with 3 persons built, -1 shows none and 5 shows 3.
    const auto shown = std::min(entities_.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        entities_[i]->SetActive(true);
        persons.push_back({entities_[i], facing_, entities_[i]->SortingOrder()});
    }
    active_ = std::move(persons);
}

void ActorView::SetBaseSkins(const std::vector<std::string>& skins) {
    // Checked before any skin changes, so a short list leaves the group as it was. Surplus names
    // are ignored.
    if (skins.size() < active_.size()) {
        throw platform::core::ArgumentOutOfRangeError(
            "skins", "The actor shows " + std::to_string(active_.size()) + " persons but has " +
                         std::to_string(skins.size()) + " skins");
    }
    for (std::size_t i = 0; i < active_.size(); ++i) {
        active_[i].entity->SetBaseSkin(skins[i]);
        // Shown at once in the person's own facing.
        if (resolver_) {
            ApplyFacing(active_[i], active_[i].facing);
        }
    }
}

// Mirroring and skin side both follow from the direction and are set together, so that they cannot
// disagree.
void ActorView::ApplyFacing(Person& person, FacingDirection direction) {
    person.facing = direction;
    person.entity->SetScaleX(animation::FacingExtensions::DirectionToScaleX(direction));
    person.entity->SetSkinVariant(Resolver().GetSkinVariant(direction));
}

void ActorView::SetPosition(Vector3 position) {
    const auto object = GetSceneObject();
    if (!object) {
        return;
    }
    // Unit vector pointing back along the move, taken before the root moves, since afterwards the
    // difference would be zero. Going from x = 0 to x = 1 gives (-1, 0, 0), so with an offset of
    // 0.5 a single follower stands at local x = -0.5, however long the step was.
    const Vector3 back = (object->WorldPosition() - position).Normalized();
    const auto count = active_.size();
    // Person 0 leads and is not placed here; it relies on ResetLocalPositions to return to the
    // root's origin after an interaction.
    for (std::size_t i = 1; i < count; ++i) {
        if (count < 3) {
            active_[i].entity->SetLocalPosition(back * (settings_.entityOffset * static_cast<float>(i)));
        } else {
            // In groups of three or more, odd persons take the negative side and even ones the
            // positive. Person 1 walks level with the leader, person 2 on the other side and one
            // offset behind.
            const float side = i % 2 == 1 ? -1.0f : 1.0f;
            const float behind = i == 1 ? 0.0f : settings_.entityOffset;
            active_[i].entity->SetLocalPosition(settings_.entityOffsetSide * side + back * behind);
        }
    }
    object->SetWorldPosition(position);
}

void ActorView::SetFacingDirection(FacingDirection direction, bool isInTransit) {
    facing_ = direction;
    for (auto& person : active_) {
        ApplyFacing(person, direction);
    }
    // The animation depends on the facing too, so it is chosen again after facing_ has changed.
    SetIsInTransit(isInTransit);
}

void ActorView::SetIsInTransit(bool isInTransit) {
    isInTransit_ = isInTransit;
    const auto name =
        isInTransit ? Resolver().GetWalkingAnimation(facing_) : Resolver().GetIdleAnimation(facing_);
    for (auto& person : active_) {
        person.entity->SetAnimationName(name);
    }
}

// Pairs persons with slots by index, and the shorter list decides: with 2 slots and 3 persons, the
// third keeps its place, facing and animation. facing_ is left alone, so the group's walking
// direction survives the interaction.
void ActorView::SetInteraction(const waypoints::IInteractionPoint& point) {
    const auto& slots = point.GetSlots();
    const auto count = std::min(slots.size(), active_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& slot = slots[i];
        auto& person = active_[i];
        ApplyFacing(person, slot.FacingDirection());
        // The anchor is a world position, unlike the local offsets used while walking.
        person.entity->SetPosition(slot.Anchor());
        person.entity->SetAnimationName(
            Resolver().GetAnimationName(point.Interaction(), slot.FacingDirection()));
        // Slots that set no order leave the person's own. The override goes to the entity only, so
        // person.order still holds the value to restore.
        if (slot.SetSortingOrder()) {
            person.entity->SetSortingOrder(slot.SortingOrder());
        }
    }
    if (active_.empty()) {
        return;
    }
    // Centres the bubbles over the group by averaging local positions, as the bubbles share the
    // persons' parent. Persons at x = 0 and x = 2 put them at 1 plus the offset. Those without a
    // slot count as well.
    platform::core::Vector2 sum;
    for (const auto& person : active_) {
        sum = sum + person.entity->LocalPosition().XY();
    }
    const float n = static_cast<float>(active_.size());
    bubbles_->SetLocalPosition(Vector3(sum.x / n + settings_.overheadBubblesOffset.x,
                                       sum.y / n + settings_.overheadBubblesOffset.y, 0.0f));
}

// Brings everybody to the root's origin, and the next SetPosition spreads the followers out again.
// Facing and animation stay as the spot set them until the facing or walking state is next
// applied.
void ActorView::ResetLocalPositions() {
    for (auto& person : active_) {
        person.entity->SetLocalPosition({});
        person.entity->SetSortingOrder(person.order);
    }
    bubbles_->SetLocalPosition(Vector3(settings_.overheadBubblesOffset));
}

// Also updates the stored order, or the end of the next interaction would bring back the old one.
void ActorView::SetAllSortingOrders(int order) {
    for (auto& person : active_) {
        person.order = order;
        person.entity->SetSortingOrder(order);
    }
}

// Scaling works around the pivot, so the fill is shifted to hold its left end still. With a width
// of 2, a pivot of 0.5 and an amount of 0.25, the shift is -0.75: the bar is 0.5 wide and spans -1
// to -0.5.
void ActorView::SetFill(float amount) {
    fillAmount_ = amount;
    const auto* sprite = progressFill_->GetSprite();
    const float width = sprite ? sprite->Size().x : 0.0f;
    const float pivot = sprite ? sprite->pivot.x : 0.5f;
    progressFill_->SetScale({amount, 1.0f});
    if (const auto fill = progressFill_->GetSceneObject()) {
        // The bar grows from its left end.
        fill->SetLocalPosition({-(1.0f - amount) * width * pivot, 0.0f, 0.0f});
    }
}

void ActorView::HideProgress() {
    // The member is emptied first, then a tween still running is killed so that it cannot go on
    // writing the fill. One that has completed needs no kill.
    if (auto tween = std::move(progressTween_); tween && tween->IsActive() && !tween->IsComplete()) {
        tween->Kill();
    }
    progress_->SetActive(false);
    SetFill(0.0f);
}

void ActorView::ShowProgress(float durationSeconds) {
    HideProgress();
    HideReaction();
    progress_->SetActive(true);
    // A negative duration counts as 0.
    progressTween_ = tweens_->Value<float>(0.0f, 1.0f, std::max(durationSeconds, 0.0f),
                                           [this](float amount) { SetFill(amount); });
    progressTween_->SetEase(platform::tween::Ease::Linear);
    // A full bar removes itself, so no outside call is needed when the time runs out.
    progressTween_->OnComplete([this] { HideProgress(); });
}

void ActorView::HideReaction() {
    if (reactionTween_) {
        reactionTween_->Pause();
    }
    reaction_->SetActive(false);
}

void ActorView::ShowReaction(const std::string& icon) {
    HideProgress();
    HideReaction();
    if (reactionTween_) {
        // Plays the growth from the start, even if the last reaction was hidden halfway through
        // it.
        reactionTween_->Restart();
    }
    reactionIcon_->SetSprite(ui_->FindSprite(settings_.uiAtlas, icon));
    reaction_->SetActive(true);
}

void ActorView::DisableAllOverheadBubbles() {
    HideProgress();
    HideReaction();
}

void ActorView::SetVisible(bool visible) {
    if (const auto object = GetSceneObject()) {
        object->SetActive(visible);
    }
}

// Only shown persons advance; the animation time of hidden ones stands still.
void ActorView::Advance(float deltaSeconds) {
    for (auto& person : active_) {
        person.entity->Advance(deltaSeconds);
    }
}

}  // namespace corvalla::actors::view::views
