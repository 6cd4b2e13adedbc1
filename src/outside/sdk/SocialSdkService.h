#pragma once

#include <memory>
#include <optional>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/EngineClock.h"
#include "platform/sdks/ISocialSdk.h"

namespace corvalla::outside::sdk {

// Starts the social network's SDK and tells it that the app was activated. While the SDK covers
// the game, gameplay time stands still (time scale 0); when it shows the game again the time
// scale it found is restored, so a fast-forwarded or already paused game stays as it was.
class SocialSdkService final : public platform::di::IInitializable,
                               public std::enable_shared_from_this<SocialSdkService> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<foundation::logging::ILogger, platform::engine::EngineClock,
                                            platform::sdks::ISocialSdk>;
    SocialSdkService(std::shared_ptr<foundation::logging::ILogger> logger,
                     std::shared_ptr<platform::engine::EngineClock> clock,
                     std::shared_ptr<platform::sdks::ISocialSdk> sdk);

    void Initialize() override;

private:
    void OnInitialized();
    void OnShowGame(bool shown);

    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::engine::EngineClock> clock_;
    std::shared_ptr<platform::sdks::ISocialSdk> sdk_;
    // The time scale found when the SDK hid the game; nothing while the game shows.
    std::optional<float> scaleWhileShown_;
};

}  // namespace corvalla::outside::sdk
