#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::outside::sdk {

// Whether the crash reporter is ready (and the logger forwards errors to it).
class ICrashReportingSdkService {
public:
    virtual ~ICrashReportingSdkService() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
};

}  // namespace corvalla::outside::sdk
