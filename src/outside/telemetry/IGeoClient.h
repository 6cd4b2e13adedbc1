#pragma once

#include "outside/telemetry/GeoResult.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::telemetry {

class IGeoClient {
public:
    virtual ~IGeoClient() = default;
    // Yields the device's country once, or completes without a value when the lookup failed.
    virtual platform::rx::Observable<GeoResult> GetGeoData() = 0;
};

}  // namespace corvalla::outside::telemetry
