#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "world/street/IDecorativeCarView.h"
#include "world/street/views/DecorativeCarView.h"

namespace corvalla::world::street::views {

// Makes each car of the street as a new object under the street's parent, hidden until it drives.
class DecorativeCarViews final : public IDecorativeCarViewFactory {
public:
    DecorativeCarViews(std::shared_ptr<platform::engine::SceneObject> parent,
                       std::shared_ptr<world::views::WorldSprites> sprites)
        : parent_(std::move(parent)), sprites_(std::move(sprites)) {}

    std::shared_ptr<IDecorativeCarView> CreateCarView() override {
        auto object = parent_->CreateChild("Car");
        auto renderer = object->AddComponent<platform::render::SpriteRenderer>();
        renderer->SetSortingLayer(1);
        renderer->SetOrder(10);
        object->SetActive(false);
        return object->AddComponent<DecorativeCarView>(sprites_, renderer);
    }

private:
    std::shared_ptr<platform::engine::SceneObject> parent_;
    std::shared_ptr<world::views::WorldSprites> sprites_;
};

}  // namespace corvalla::world::street::views
