/*
 * Applies a car's look, visibility and position to its scene object. The sprite name arrives with
 * its direction suffix, which also decides the headlights; visibility and position calls have no
 * effect when there is no scene object.
 */
#include "world/street/views/DecorativeCarView.h"

namespace corvalla::world::street::views {

DecorativeCarView::DecorativeCarView(std::shared_ptr<world::views::WorldSprites> sprites,
                                     std::shared_ptr<platform::render::SpriteRenderer> renderer,
                                     std::shared_ptr<platform::render::SpriteRenderer> headlights)
    : sprites_(std::move(sprites)), renderer_(std::move(renderer)), headlights_(std::move(headlights)) {}

void DecorativeCarView::SetCarSprite(const std::string& spriteName) {
    renderer_->SetSprite(sprites_->Find(spriteName));
    if (headlights_) {
        // The size test keeps the subtraction from wrapping round on short names. "car/van_left"
        // has 12 characters, so the 5 from index 7 are compared and match; a name with another
        // ending gets the right-facing lights.
        const bool facesLeft =
            spriteName.size() >= 5 && spriteName.compare(spriteName.size() - 5, 5, "_left") == 0;
        headlights_->SetSprite(
            sprites_->Find(facesLeft ? "night/headlights_left" : "night/headlights_right"));
    }
}

void DecorativeCarView::SetIsActive(bool isActive) {
    if (auto object = GetSceneObject()) {
        object->SetActive(isActive);
    }
}

platform::core::Vector3 DecorativeCarView::Position() const {
    const auto object = GetSceneObject();
    // Without an object the caller gets a default vector instead of an error.
    return object ? object->WorldPosition() : platform::core::Vector3{};
}

void DecorativeCarView::SetPosition(platform::core::Vector3 position) {
    if (auto object = GetSceneObject()) {
        object->SetWorldPosition(position);
    }
}

}  // namespace corvalla::world::street::views
