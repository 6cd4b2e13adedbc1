#pragma once

#include <memory>
#include <string_view>

#include "outside/sdk/IAttributionCallbacks.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReplaySubject.h"
#include "platform/sdks/IAttributionSdk.h"

namespace corvalla::outside::sdk {

// Receives the attribution SDK's callbacks and publishes them. Each callback is written to the
// SDK's log by its name and, for data, by its key names only: the values can identify the player.
// Data that cannot be read as a JSON object is logged by its length and published nowhere.
class AttributionCallbackReceiver final : public IAttributionCallbacks,
                                          public platform::sdks::IAttributionListener,
                                          public std::enable_shared_from_this<AttributionCallbackReceiver> {
public:
    using Interfaces = platform::di::Interfaces<IAttributionCallbacks>;
    using Dependencies = platform::di::Deps<platform::sdks::IAttributionSdk>;
    explicit AttributionCallbackReceiver(std::shared_ptr<platform::sdks::IAttributionSdk> sdk);

    platform::rx::Observable<AttributionData> OnConversionDataSuccess() const override {
        return onConversionDataSuccess_;
    }
    platform::rx::Observable<platform::rx::Unit> OnConversionDataFail() const override {
        return onConversionDataFail_;
    }
    platform::rx::Observable<AttributionData> OnAppOpenAttribution() const override {
        return onAppOpenAttribution_;
    }
    platform::rx::Observable<platform::rx::Unit> OnAppOpenAttributionFailure() const override {
        return onAppOpenAttributionFailure_;
    }
    std::weak_ptr<platform::sdks::IAttributionListener> CallbackObject() override { return weak_from_this(); }

    void OnConversionDataSuccess(std::string_view conversionDataJson) override;
    void OnConversionDataFail(std::string_view error) override;
    void OnAppOpenAttribution(std::string_view attributionDataJson) override;
    void OnAppOpenAttributionFailure(std::string_view error) override;

private:
    void PublishData(std::string_view callback, std::string_view json,
                     platform::rx::ReplaySubject<AttributionData>& stream);
    void PublishFailure(std::string_view callback, std::string_view error,
                        platform::rx::ReplaySubject<platform::rx::Unit>& stream);

    std::shared_ptr<platform::sdks::IAttributionSdk> sdk_;
    platform::rx::ReplaySubject<AttributionData> onConversionDataSuccess_{1};
    platform::rx::ReplaySubject<platform::rx::Unit> onConversionDataFail_{1};
    platform::rx::ReplaySubject<AttributionData> onAppOpenAttribution_{1};
    platform::rx::ReplaySubject<platform::rx::Unit> onAppOpenAttributionFailure_{1};
};

}  // namespace corvalla::outside::sdk
