#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "world/street/IDecorativeCarView.h"
#include "world/views/WorldSprites.h"

namespace corvalla::world::street::views {

// A car of the street on its own object: the object is the car's movement target, its sprite
// renderer shows the car's design; its headlights shine the way the car faces.
class DecorativeCarView final : public platform::engine::Component, public IDecorativeCarView {
public:
    // headlights (may be null): lit with the night lights, turned the car's way.
    DecorativeCarView(std::shared_ptr<world::views::WorldSprites> sprites,
                      std::shared_ptr<platform::render::SpriteRenderer> renderer,
                      std::shared_ptr<platform::render::SpriteRenderer> headlights = nullptr);

    void SetCarSprite(const std::string& spriteName) override;
    void SetIsActive(bool isActive) override;
    platform::core::Vector3 Position() const override;
    void SetPosition(platform::core::Vector3 position) override;

    const platform::render::SpriteRenderer& Renderer() const { return *renderer_; }

private:
    std::shared_ptr<world::views::WorldSprites> sprites_;
    std::shared_ptr<platform::render::SpriteRenderer> renderer_;
    std::shared_ptr<platform::render::SpriteRenderer> headlights_;
};

}  // namespace corvalla::world::street::views
