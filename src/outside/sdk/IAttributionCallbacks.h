#pragma once

#include <memory>

#include "outside/sdk/AttributionData.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/sdks/IAttributionListener.h"

namespace corvalla::outside::sdk {

// The attribution SDK's answers as streams. Each hands its last value to every later subscriber.
class IAttributionCallbacks {
public:
    virtual ~IAttributionCallbacks() = default;
    virtual platform::rx::Observable<AttributionData> OnConversionDataSuccess() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnConversionDataFail() const = 0;
    virtual platform::rx::Observable<AttributionData> OnAppOpenAttribution() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnAppOpenAttributionFailure() const = 0;
    // What the SDK calls back.
    virtual std::weak_ptr<platform::sdks::IAttributionListener> CallbackObject() = 0;
};

}  // namespace corvalla::outside::sdk
