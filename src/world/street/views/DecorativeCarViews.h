#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "world/night/views/NightLightVisualsView.h"
#include "world/street/IDecorativeCarView.h"
#include "world/street/views/DecorativeCarView.h"
#include "world/views/WorldTemplate.h"

namespace corvalla::world::street::views {

// Makes each car of the street as a new object under the street's parent, hidden until it drives;
// its headlights join the night lights (when given), so they fade in and out with them.
class DecorativeCarViews final : public IDecorativeCarViewFactory {
public:
    DecorativeCarViews(std::shared_ptr<platform::engine::SceneObject> parent,
                       std::shared_ptr<world::views::WorldSprites> sprites,
                       std::shared_ptr<night::views::NightLightVisualsView> nightLights = nullptr)
        : parent_(std::move(parent)), sprites_(std::move(sprites)), nightLights_(std::move(nightLights)) {}

    std::shared_ptr<IDecorativeCarView> CreateCarView() override {
        auto object = parent_->CreateChild("Car");
        auto renderer = object->AddComponent<platform::render::SpriteRenderer>();
        renderer->SetSortingLayer(1);
        renderer->SetOrder(10);
        std::shared_ptr<platform::render::SpriteRenderer> headlights;
        if (nightLights_) {
            headlights = object->CreateChild("Headlights")->AddComponent<platform::render::SpriteRenderer>();
            headlights->SetSortingLayer(world::views::WorldTemplate::kNightLayer);
            headlights->SetBlend(platform::render::BlendMode::Additive);
            nightLights_->AddLight(headlights);
        }
        object->SetActive(false);
        return object->AddComponent<DecorativeCarView>(sprites_, renderer, headlights);
    }

private:
    std::shared_ptr<platform::engine::SceneObject> parent_;
    std::shared_ptr<world::views::WorldSprites> sprites_;
    std::shared_ptr<night::views::NightLightVisualsView> nightLights_;
};

}  // namespace corvalla::world::street::views
