/*
 * Passes a logged error on to the crash-reporting SDK, fetching the SDK on the first call and
 * keeping it for later ones.
 */
#include "outside/sdk/SdkCrashReporter.h"

#include <string>

#include "foundation/logging/ExceptionJson.h"
#include "platform/di/Context.h"

namespace corvalla::outside::sdk {

void SdkCrashReporter::ReportNonFatal(const foundation::logging::LoggedError& error) {
    if (!sdk_) {
        sdk_ = lazySdk_.Get();
    }
    const auto& inner = error.InnerException();
    // Without an inner exception the second text is empty.
    sdk_->RecordNonFatal(error.what(),
                         inner ? foundation::logging::ExceptionJson::ToJson(inner).dump() : std::string());
}

}  // namespace corvalla::outside::sdk
