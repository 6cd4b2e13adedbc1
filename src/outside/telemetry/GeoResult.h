/*
 * Pairs a country code with a time, as a geo lookup yields them.
 */
#pragma once

#include <string>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

struct GeoResult {
    std::string CountryCode;
    platform::time::DateTime Time;
};

}  // namespace corvalla::outside::telemetry
