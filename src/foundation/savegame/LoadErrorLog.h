#pragma once

#include <string>

#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ILoadError.h"

namespace corvalla::foundation::savegame {

// How a failed load is logged: the reason's member name, one space, then the error's text.
struct LoadErrorLog {
    // The line for the local log, with the whole text.
    static std::string LogLine(const ILoadError& error);
    // The same line as it may leave the device, with savegame quotations cut short.
    static std::string CrashReportLine(const ILoadError& error);
    // Writes LogLine at Error.
    static void Write(logging::ILogger& logger, const ILoadError& error);
};

}  // namespace corvalla::foundation::savegame
