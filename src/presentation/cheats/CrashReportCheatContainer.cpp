/*
 * Puts five buttons on the debug options, each driving one path of error reporting. Two throw out
 * of the button's callback, one hands an error to the logger, and two call the crash-reporting SDK
 * directly. The SDK pointer may be null, so those last two go through HasSdk first.
 */
#include "presentation/cheats/CrashReportCheatContainer.h"

#include <exception>
#include <stdexcept>

#include "foundation/logging/EngineLog.h"
#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::presentation::cheats {

CrashReportCheatContainer::CrashReportCheatContainer(
    std::shared_ptr<platform::engine::debug::IDebugOptions> options,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<platform::sdks::ICrashReportingSdk> crashReportingSdk)
    : AbstractCheatContainer(*options, "Crash Reporting", *disposer),
      logger_(std::move(logger)),
      crashReportingSdk_(std::move(crashReportingSdk)) {
    // The callbacks capture this, so none of them may run after the container is destroyed.
    Options().AddButton(
        "ThrowException (throws an unhandled error)", [this] { ThrowException(); }, 10);
    Options().AddButton(
        "LogError", [this] { LogError(); }, 11);
    Options().AddButton(
        "CrashReportLogException", [this] { CrashReportLogException(); }, 12);
    Options().AddButton(
        "CrashReportLog", [this] { CrashReportLog(); }, 13);
    Options().AddButton(
        "InfiniteLoop (throws an unhandled error, does not loop)", [this] { InfiniteLoop(); }, 20);
}

void CrashReportCheatContainer::ThrowException() {
    throw std::runtime_error("TEST Exception via CHEAT: ThrowException");
}

void CrashReportCheatContainer::LogError() {
    // make_exception_ptr wraps the error without letting it escape, so control returns to the
    // caller here, unlike in ThrowException.
    foundation::logging::LoggerExtensions::Error(
        *logger_, "CHEAT Error",
        std::make_exception_ptr(std::runtime_error("TEST Exception via CHEAT: LogError")));
}

// Must be asked before crashReportingSdk_ is dereferenced. It logs on every call that finds no
// SDK, so a tap on either SDK button still leaves a trace.
bool CrashReportCheatContainer::HasSdk() const {
    if (crashReportingSdk_ == nullptr) {
        foundation::logging::EngineLog::Sink().Info("No crash reporter runs (the outside services are off).");
        return false;
    }
    return true;
}

void CrashReportCheatContainer::CrashReportLogException() {
    if (HasSdk()) {
        crashReportingSdk_->RecordNonFatal("TEST Exception via CHEAT: CrashReportLogException",
                                           "TEST Exception via CHEAT: CrashReportLogException");
    }
}

void CrashReportCheatContainer::CrashReportLog() {
    if (HasSdk()) {
        crashReportingSdk_->Log("TEST Log via CHEAT: CrashReportLog");
    }
}

// Ends in the same kind of error as ThrowException; the different text tells the two apart in a
// report.
void CrashReportCheatContainer::InfiniteLoop() {
    throw std::runtime_error("Test exception - Infinite Loop");
}

}  // namespace corvalla::presentation::cheats
