#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IFrameSource.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTween.h"

namespace corvalla::foundation::layout {

// Turns its object about its z axis for ever, one loop every `time` seconds with the authored
// ease, each loop going on from where the last ended. The turn of a loop is the object's rotation
// when the component is attached plus 360 degrees. The tween adds to the rotation, so other
// changes of it are kept. A tween that someone paused is resumed in the next late update (while
// the object is active); Stop ends it for good.
class RotateTweener final : public platform::engine::Component {
public:
    // time: seconds per loop (0 or more). Throws ArgumentNullError without tweens or frames,
    // ArgumentOutOfRangeError for a negative or non-finite time.
    RotateTweener(std::shared_ptr<platform::tween::TweenRunner> tweens,
                  std::shared_ptr<platform::rx::IFrameSource> frames, float time, platform::tween::Ease ease);
    ~RotateTweener() override;

    // Kills the rotation; it is not resumed afterwards.
    void Stop();

    // The running rotation, if any.
    const std::shared_ptr<platform::tween::ValueTween<float>>& Tween() const { return tween_; }

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    void StartTween(platform::engine::SceneObject& object);
    void ResumeIfPaused();
    void AddRotation(float tweenValue);
    void End();

    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
    float time_;
    platform::tween::Ease ease_;
    float turn_ = 360.0f;
    float applied_ = 0.0f;  // the tween's value already added to the rotation in this loop
    std::shared_ptr<platform::tween::ValueTween<float>> tween_;
    platform::rx::DisposablePtr lateUpdates_;
};

}  // namespace corvalla::foundation::layout
