/*
 * Splits a position between two owners: x and y live in the render camera, z in the view. Reads
 * join them again.
 */
#include "presentation/camera/views/GameCameraView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::camera::views {

GameCameraView::GameCameraView(std::shared_ptr<platform::render::Camera> camera, WorldBox bounds)
    : camera_(platform::core::RequireNotNull(std::move(camera), "camera")), bounds_(bounds) {}

platform::core::Vector3 GameCameraView::Position() const {
    const platform::core::Vector2 position = camera_->Position();
    // z_ is 0 until the first SetPosition; after SetPosition({3, 5, -10}) the z read here is -10.
    return {position.x, position.y, z_};
}

void GameCameraView::SetPosition(platform::core::Vector3 position) {
    camera_->SetPosition(position.XY());
    z_ = position.z;
}

platform::core::Vector3 GameCameraView::ScreenToWorldPoint(platform::core::Vector2 screen) const {
    // The point is passed with z 0, so the stored z_ has no effect on it.
    return camera_->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

}  // namespace corvalla::presentation::camera::views
