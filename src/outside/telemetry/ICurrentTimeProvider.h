/*
 * Puts the clock behind an interface, so users of the current UTC time can be given another
 * source.
 */
#pragma once

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

class ICurrentTimeProvider {
public:
    virtual ~ICurrentTimeProvider() = default;
    virtual platform::time::DateTime NowUtcDateTime() const = 0;
};

}  // namespace corvalla::outside::telemetry
