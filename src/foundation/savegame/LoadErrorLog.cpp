#include "foundation/savegame/LoadErrorLog.h"

#include "foundation/extensions/EnumHelper.h"
#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::foundation::savegame {

std::string LoadErrorLog::LogLine(const ILoadError& error) {
    return extensions::EnumHelper<LoadErrorReason>::Name(error.Reason()) + " " + error.Text();
}

std::string LoadErrorLog::CrashReportLine(const ILoadError& error) {
    return extensions::EnumHelper<LoadErrorReason>::Name(error.Reason()) + " " + error.CrashReportText();
}

void LoadErrorLog::Write(logging::ILogger& logger, const ILoadError& error) {
    try {
        logger.LogWithCrashReportText(logging::LogLevel::Error, LogLine(error), CrashReportLine(error), nullptr);
    } catch (...) {
        // Logging a load error must never break the load chain's fallback to a new game.
    }
}

}  // namespace corvalla::foundation::savegame
