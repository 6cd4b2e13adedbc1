/*
 * Turns the attribution SDK's text callbacks into typed streams and log lines. The SDK calls the
 * four public methods, and each passes its own name and replay subject to one of two helpers. Data
 * is parsed, logged by key names and then published, while a failure is logged with its text and
 * published as a bare signal.
 */
#include "outside/sdk/AttributionCallbackReceiver.h"

#include <fmt/format.h>

#include "platform/core/TextExcerpt.h"

namespace corvalla::outside::sdk {

namespace {
constexpr std::size_t KMaxLoggedChars = 300;
}

AttributionCallbackReceiver::AttributionCallbackReceiver(std::shared_ptr<platform::sdks::IAttributionSdk> sdk)
    : sdk_(std::move(sdk)) {}

void AttributionCallbackReceiver::OnConversionDataSuccess(std::string_view conversionDataJson) {
    PublishData("OnConversionDataSuccess", conversionDataJson, onConversionDataSuccess_);
}

void AttributionCallbackReceiver::OnConversionDataFail(std::string_view error) {
    PublishFailure("OnConversionDataFail", error, onConversionDataFail_);
}

void AttributionCallbackReceiver::OnAppOpenAttribution(std::string_view attributionDataJson) {
    PublishData("OnAppOpenAttribution", attributionDataJson, onAppOpenAttribution_);
}

void AttributionCallbackReceiver::OnAppOpenAttributionFailure(std::string_view error) {
    PublishFailure("OnAppOpenAttributionFailure", error, onAppOpenAttributionFailure_);
}

void AttributionCallbackReceiver::PublishData(std::string_view callback, std::string_view json,
                                              platform::rx::ReplaySubject<AttributionData>& stream) {
    auto data = AttributionDataExtensions::Parse(json);
    // Unreadable text ends here: the stream keeps its earlier value, and no failure stream fires.
    if (!data) {
        sdk_->Log(
            fmt::format("{}: a reply of {} bytes that is no JSON object, ignored", callback, json.size()));
        return;
    }
    sdk_->Log(fmt::format(
        "{}: keys {}", callback,
        platform::core::TextExcerpt::Of(AttributionDataExtensions::KeyNames(*data), KMaxLoggedChars)));
    stream.OnNext(*data);
}

void AttributionCallbackReceiver::PublishFailure(std::string_view callback, std::string_view error,
                                                 platform::rx::ReplaySubject<platform::rx::Unit>& stream) {
    sdk_->Log(fmt::format("{}: {}", callback, platform::core::TextExcerpt::Of(error, KMaxLoggedChars)));
    // Subscribers learn that it failed but not why; the text, excerpted with the limit of 300,
    // goes to the log alone.
    stream.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::outside::sdk
