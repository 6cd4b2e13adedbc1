/*
 * Builds one line from an error's reason name and text; the two forms differ only in which of the
 * error's texts they take, and the local logger is given the full one.
 */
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
    logging::LoggerExtensions::Error(logger, LogLine(error));
}

}  // namespace corvalla::foundation::savegame
