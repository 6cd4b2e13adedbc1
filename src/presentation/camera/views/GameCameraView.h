#pragma once

#include <memory>

#include "platform/render/Camera.h"
#include "presentation/camera/IGameCameraView.h"

namespace corvalla::presentation::camera::views {

// The game camera over the engine's render camera, which the world is drawn through. The render
// camera works in the world plane; the view keeps the camera's z beside it.
class GameCameraView final : public IGameCameraView {
public:
    // Throws ArgumentNullError for a null camera.
    GameCameraView(std::shared_ptr<platform::render::Camera> camera, WorldBox bounds);

    const std::shared_ptr<platform::render::Camera>& RenderCamera() const { return camera_; }

    platform::core::Vector3 Position() const override;
    void SetPosition(platform::core::Vector3 position) override;
    float OrthographicSize() const override { return camera_->OrthographicSize(); }
    void SetOrthographicSize(float orthographicSize) override {
        camera_->SetOrthographicSize(orthographicSize);
    }
    int PixelWidth() const override { return camera_->PixelWidth(); }
    int PixelHeight() const override { return camera_->PixelHeight(); }
    platform::core::Vector3 ScreenToWorldPoint(platform::core::Vector2 screen) const override;
    WorldBox GetBounds() const override { return bounds_; }

private:
    std::shared_ptr<platform::render::Camera> camera_;
    WorldBox bounds_;
    float z_ = 0.0f;
};

}  // namespace corvalla::presentation::camera::views
