#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"
#include "platform/engine/Component.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace corvalla::actors::view::views {

// One person of an actor's group: its skeleton on its own scene object. The skin it wears is its
// base skin followed by the side it shows (Front or Back).
class ActorEntityComponent final : public platform::engine::Component {
public:
    explicit ActorEntityComponent(std::shared_ptr<platform::skeleton::SkeletonRenderer> renderer);

    void SetBaseSkin(std::string baseSkin) { baseSkin_ = std::move(baseSkin); }
    const std::string& BaseSkin() const { return baseSkin_; }
    // Wears BaseSkin() + variant from the setup pose, posed by the current animation at once. A skin
    // the skeleton lacks keeps the one worn.
    void SetSkinVariant(std::string_view variant);
    // Plays the looping animation (a name already playing goes on).
    void SetAnimationName(std::string_view name);
    void SetScaleX(float scaleX);
    void SetActive(bool active);
    bool IsActive() const;
    void SetSortingOrder(int order) { renderer_->SetOrder(order); }
    int SortingOrder() const { return renderer_->Order(); }

    platform::core::Vector3 Position() const;
    void SetPosition(platform::core::Vector3 position);
    platform::core::Vector3 LocalPosition() const;
    void SetLocalPosition(platform::core::Vector3 position);

    // Advances the animation and poses the skeleton for the frame.
    void Advance(float deltaSeconds);

    const platform::skeleton::SkeletonRenderer& Renderer() const { return *renderer_; }

private:
    std::shared_ptr<platform::skeleton::SkeletonRenderer> renderer_;
    std::string baseSkin_;
};

}  // namespace corvalla::actors::view::views
