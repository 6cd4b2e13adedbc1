#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "foundation/logging/IErrorLogFeed.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/IClipboard.h"
#include "presentation/cheats/AbstractCheatContainer.h"

namespace corvalla::presentation::cheats {

// Keeps the latest error lines of the game's log from its construction on, and copies them to
// the clipboard.
class GameLogsCheatContainer final : public AbstractCheatContainer {
public:
    static constexpr std::size_t LogLimitAppExceptions = 15;

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::engine::debug::IDebugOptions, foundation::lifetime::IDisposer,
                           foundation::logging::IErrorLogFeed, platform::engine::IClipboard>;
    GameLogsCheatContainer(std::shared_ptr<platform::engine::debug::IDebugOptions> options,
                           std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                           std::shared_ptr<foundation::logging::IErrorLogFeed> errorLogFeed,
                           std::shared_ptr<platform::engine::IClipboard> clipboard);

    // The kept texts joined by line breaks, oldest first, onto the clipboard.
    void DumpErrorLogsToClipBoard();
    const std::deque<std::string>& AppExceptions() const { return appExceptions_; }

private:
    void Keep(const std::string& message);

    std::shared_ptr<platform::engine::IClipboard> clipboard_;
    std::deque<std::string> appExceptions_;
};

}  // namespace corvalla::presentation::cheats
