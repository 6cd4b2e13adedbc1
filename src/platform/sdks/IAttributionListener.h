#pragma once

#include <string_view>

namespace corvalla::platform::sdks {

// What the attribution SDK calls back, on the main thread. Data arrives as JSON object texts.
class IAttributionListener {
public:
    virtual ~IAttributionListener() = default;
    virtual void OnConversionDataSuccess(std::string_view conversionDataJson) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view attributionDataJson) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
};

}  // namespace corvalla::platform::sdks
