#include "world/street/views/DecorativeCarView.h"

namespace corvalla::world::street::views {

DecorativeCarView::DecorativeCarView(std::shared_ptr<world::views::WorldSprites> sprites,
                                     std::shared_ptr<platform::render::SpriteRenderer> renderer)
    : sprites_(std::move(sprites)), renderer_(std::move(renderer)) {}

void DecorativeCarView::SetCarSprite(const std::string& spriteName) {
    renderer_->SetSprite(sprites_->Find(spriteName));
}

void DecorativeCarView::SetIsActive(bool isActive) {
    if (auto object = GetSceneObject()) {
        object->SetActive(isActive);
    }
}

platform::core::Vector3 DecorativeCarView::Position() const {
    const auto object = GetSceneObject();
    return object ? object->WorldPosition() : platform::core::Vector3{};
}

void DecorativeCarView::SetPosition(platform::core::Vector3 position) {
    if (auto object = GetSceneObject()) {
        object->SetWorldPosition(position);
    }
}

}  // namespace corvalla::world::street::views
