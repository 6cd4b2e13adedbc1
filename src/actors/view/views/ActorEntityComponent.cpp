/*
 * Wraps the skeleton of one person and the scene object it sits on. Skin, animation and mirroring
 * go to the skeleton, while activity and position go to the scene object. The renderer is
 * required, but the scene object may be absent: setters then do nothing and getters return a
 * default.
 */
#include "actors/view/views/ActorEntityComponent.h"

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"

namespace corvalla::actors::view::views {

ActorEntityComponent::ActorEntityComponent(std::shared_ptr<platform::skeleton::SkeletonRenderer> renderer)
    : renderer_(std::move(renderer)) {
    if (!renderer_) {
        throw platform::core::ArgumentNullError("renderer");
    }
}

// The names are joined without a separator, so a base of "A" with the variant "Front" asks for
// "AFront". Apply comes last, so the new skin is posed now and not only at the next Advance.
void ActorEntityComponent::SetSkinVariant(std::string_view variant) {
    auto& skeleton = renderer_->Instance();
    skeleton.SetSkin(baseSkin_ + std::string(variant));
    skeleton.SetSlotsToSetupPose();
    skeleton.Apply();
}

void ActorEntityComponent::SetAnimationName(std::string_view name) {
    renderer_->Instance().Play(name, true);
}

void ActorEntityComponent::SetScaleX(float scaleX) {
    renderer_->Instance().SetScaleX(scaleX);
}

void ActorEntityComponent::SetActive(bool active) {
    if (const auto object = GetSceneObject()) {
        object->SetActive(active);
    }
}

bool ActorEntityComponent::IsActive() const {
    const auto object = GetSceneObject();
    return object && object->ActiveSelf();
}

// Without a scene object this is the zero vector, which a caller cannot tell from a person at the
// origin.
platform::core::Vector3 ActorEntityComponent::Position() const {
    const auto object = GetSceneObject();
    return object ? object->WorldPosition() : platform::core::Vector3{};
}

void ActorEntityComponent::SetPosition(platform::core::Vector3 position) {
    if (const auto object = GetSceneObject()) {
        object->SetWorldPosition(position);
    }
}

platform::core::Vector3 ActorEntityComponent::LocalPosition() const {
    const auto object = GetSceneObject();
    return object ? object->LocalPosition() : platform::core::Vector3{};
}

void ActorEntityComponent::SetLocalPosition(platform::core::Vector3 position) {
    if (const auto object = GetSceneObject()) {
        object->SetLocalPosition(position);
    }
}

// Update moves the animation time and Apply then writes the pose, so swapping them would show the
// pose of the frame before.
void ActorEntityComponent::Advance(float deltaSeconds) {
    auto& skeleton = renderer_->Instance();
    skeleton.Update(deltaSeconds);
    skeleton.Apply();
}

}  // namespace corvalla::actors::view::views
