#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/layout/AppStoreSettings.h"
#include "foundation/layout/StorePlatform.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/UrlOpener.h"

namespace corvalla::foundation::layout {

// Opens the running application's page in its store (the rate-us flow).
class AppStoreHelper {
public:
    static constexpr std::string_view KAndroidStoreLinkPrefix = "market://details?id=";

    using Dependencies = platform::di::Deps<platform::engine::UrlOpener, AppStoreSettings>;
    // Throws ArgumentNullError without an opener or settings.
    AppStoreHelper(std::shared_ptr<platform::engine::UrlOpener> opener,
                   std::shared_ptr<AppStoreSettings> settings)
        : AppStoreHelper(std::move(opener), std::move(settings), RunningPlatform()) {}
    AppStoreHelper(std::shared_ptr<platform::engine::UrlOpener> opener,
                   std::shared_ptr<AppStoreSettings> settings, StorePlatform platform);

    // Opens StorePageLink for this build's platform; false when there is none or it was not opened.
    bool OpenPlatformStore() const;

    // "market://details?id=" + id on Android, the App Store prefix + id on iPhone, nothing elsewhere.
    static std::optional<std::string> StorePageLink(StorePlatform platform, const AppStoreSettings& settings);
    static StorePlatform RunningPlatform();

private:
    std::shared_ptr<platform::engine::UrlOpener> opener_;
    std::shared_ptr<AppStoreSettings> settings_;
    StorePlatform platform_;
};

}  // namespace corvalla::foundation::layout
