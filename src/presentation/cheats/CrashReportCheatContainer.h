#pragma once

#include <memory>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/sdks/ICrashReportingSdk.h"
#include "presentation/cheats/AbstractCheatContainer.h"

namespace corvalla::presentation::cheats {

// Tests of the crash reporting. Two of them throw on purpose: the error is not caught here and
// reaches the engine's error boundary (logged and reported, the game goes on).
class CrashReportCheatContainer final : public AbstractCheatContainer {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<platform::engine::debug::IDebugOptions,
                                            foundation::lifetime::IDisposer, foundation::logging::ILogger,
                                            platform::di::Optional<platform::sdks::ICrashReportingSdk>>;
    // Without a crash-reporting SDK (no consent) the two SDK tests log that there is none.
    CrashReportCheatContainer(std::shared_ptr<platform::engine::debug::IDebugOptions> options,
                              std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                              std::shared_ptr<foundation::logging::ILogger> logger,
                              std::shared_ptr<platform::sdks::ICrashReportingSdk> crashReportingSdk);

    // Throws "TEST Exception via CHEAT: ThrowException".
    [[noreturn]] void ThrowException();
    void LogError();
    void CrashReportLogException();
    void CrashReportLog();
    // Throws "Test exception - Infinite Loop"; it does not loop.
    [[noreturn]] void InfiniteLoop();

private:
    bool HasSdk() const;

    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::sdks::ICrashReportingSdk> crashReportingSdk_;
};

}  // namespace corvalla::presentation::cheats
