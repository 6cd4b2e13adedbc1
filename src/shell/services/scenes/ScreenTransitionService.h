#pragma once

#include <functional>
#include <memory>

#include "foundation/lifetime/CustomLifecycle.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "shell/services/scenes/IScreenTransitionService.h"
#include "shell/services/scenes/IScreenTransitionView.h"

namespace corvalla::shell::services::scenes {

// The fade of IScreenTransitionService over the project's ScreenTransitionView (made from its
// template on the first fade): the cover fades in over 0.15 s (sine out), stays one frame at the
// engine's target frame rate, the callback runs, and it fades out over 0.15 s (sine in), then
// hides. Ending the scope completes a running fade rather than leaving it part-way.
class ScreenTransitionService final : public IScreenTransitionService {
public:
    static constexpr float kFadeSeconds = 0.15f;

    using Interfaces = platform::di::Interfaces<IScreenTransitionService>;
    using Dependencies = platform::di::Deps<platform::di::Lazy<IScreenTransitionView>,
                                            foundation::logging::ILogger, foundation::lifetime::IDisposer,
                                            platform::tween::TweenRunner, platform::engine::Engine>;

    ScreenTransitionService(platform::di::Lazy<IScreenTransitionView> view,
                            std::shared_ptr<foundation::logging::ILogger> logger,
                            std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                            std::shared_ptr<platform::tween::TweenRunner> tweens,
                            std::shared_ptr<platform::engine::Engine> engine);

    void FadeOutFadeIn(std::function<void()> onFadeOutCallback) override;

private:
    platform::di::Lazy<IScreenTransitionView> view_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<foundation::lifetime::CustomLifecycle> lifecycle_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::engine::Engine> engine_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
};

}  // namespace corvalla::shell::services::scenes
