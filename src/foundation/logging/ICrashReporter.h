#pragma once

#include "foundation/logging/LoggedError.h"

namespace corvalla::foundation::logging {

// The crash-reporting SDK's non-fatal report, as the logger uses it.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void ReportNonFatal(const LoggedError& error) = 0;
};

}  // namespace corvalla::foundation::logging
