/*
 * Builds the store page link from the platform and the settings and passes it to the opener. The
 * constructor rejects null pointers, so OpenPlatformStore can use both without checking again.
 */
#include "foundation/layout/AppStoreHelper.h"

#include "platform/core/Errors.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace corvalla::foundation::layout {

AppStoreHelper::AppStoreHelper(std::shared_ptr<platform::engine::UrlOpener> opener,
                               std::shared_ptr<AppStoreSettings> settings, StorePlatform platform)
    : opener_(std::move(opener)), settings_(std::move(settings)), platform_(platform) {
    // The members are tested because the parameters have already been moved from.
    if (!opener_) {
        throw platform::core::ArgumentNullError("opener");
    }
    if (!settings_) {
        throw platform::core::ArgumentNullError("settings");
    }
}

bool AppStoreHelper::OpenPlatformStore() const {
    std::optional<std::string> link = StorePageLink(platform_, *settings_);
    // Without a link the opener is not called and the result is false.
    return link && opener_->OpenUrl(*link);
}

std::optional<std::string> AppStoreHelper::StorePageLink(StorePlatform platform,
                                                         const AppStoreSettings& settings) {
    switch (platform) {
        case StorePlatform::Android:
            return std::string(KAndroidStoreLinkPrefix) + settings.applicationId;
        case StorePlatform::IPhone:
            return settings.appStoreLinkPrefix + settings.applicationId;
        case StorePlatform::Other:
            break;
    }
    // Reached for Other and also for a value outside the enumeration.
    return std::nullopt;
}

// Decided at compile time. An Apple target counts as IPhone only when TARGET_OS_IPHONE is nonzero,
// so a macOS build gives Other.
StorePlatform AppStoreHelper::RunningPlatform() {
#if defined(__ANDROID__)
    return StorePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return StorePlatform::IPhone;
#else
    return StorePlatform::Other;
#endif
}

}  // namespace corvalla::foundation::layout
