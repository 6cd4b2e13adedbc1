/*
 * Collects error messages from the feed in a bounded queue and joins them into one clipboard text
 * on a button press. A dump leaves the queue as it is, so a later dump can repeat lines.
 */
#include "presentation/cheats/GameLogsCheatContainer.h"

namespace corvalla::presentation::cheats {

GameLogsCheatContainer::GameLogsCheatContainer(
    std::shared_ptr<platform::engine::debug::IDebugOptions> options,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<foundation::logging::IErrorLogFeed> errorLogFeed,
    std::shared_ptr<platform::engine::IClipboard> clipboard)
    : AbstractCheatContainer(*options, "Log Dumper", *disposer), clipboard_(std::move(clipboard)) {
    Options().AddButton("Dump Errors to ClipBoard", [this] { DumpErrorLogsToClipBoard(); });
    disposer->Add(
        errorLogFeed->OnErrorLogged().Subscribe([this](const std::string& message) { Keep(message); }));
}

void GameLogsCheatContainer::Keep(const std::string& message) {
    // Room is made before adding: with 15 kept, the next message drops the oldest and the size
    // stays 15.
    while (appExceptions_.size() >= LogLimitAppExceptions) {
        appExceptions_.pop_front();
    }
    // The logger's line carries the error's details; the engine has no separate stack trace.
    appExceptions_.push_back(message + "\n\n");
}

void GameLogsCheatContainer::DumpErrorLogsToClipBoard() {
    std::string text;
    for (std::size_t i = 0; i < appExceptions_.size(); ++i) {
        // Kept texts already end in two line breaks, so this third one leaves two blank lines
        // between neighbours.
        if (i > 0) {
            text += '\n';
        }
        text += appExceptions_[i];
    }
    clipboard_->SetText(std::move(text));
}

}  // namespace corvalla::presentation::cheats
