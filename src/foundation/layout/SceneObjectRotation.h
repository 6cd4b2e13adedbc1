#pragma once

#include <memory>

#include "foundation/timing/IApplicationTime.h"
#include "platform/engine/Component.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IFrameSource.h"

namespace corvalla::foundation::layout {

// Spins its object about its z axis at a steady speed on the scaled clock (so it stands still
// while the game is paused), while the object is active.
class SceneObjectRotation final : public platform::engine::Component {
public:
    static constexpr float KDefaultRotationSpeed = 20.0f;

    // rotationSpeed in degrees per second, counter-clockwise. Throws ArgumentNullError without
    // frames or time.
    SceneObjectRotation(std::shared_ptr<platform::rx::IFrameSource> frames,
                        std::shared_ptr<timing::IApplicationTime> time,
                        float rotationSpeed = KDefaultRotationSpeed);
    ~SceneObjectRotation() override;

    float RotationSpeed() const { return rotationSpeed_; }
    void SetRotationSpeed(float degreesPerSecond) { rotationSpeed_ = degreesPerSecond; }

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    void Rotate();

    std::shared_ptr<platform::rx::IFrameSource> frames_;
    std::shared_ptr<timing::IApplicationTime> time_;
    float rotationSpeed_;
    platform::rx::DisposablePtr updates_;
};

}  // namespace corvalla::foundation::layout
