/*
 * Checks how store page links are built per platform, and that a build without a store opens
 * nothing. The links come from a static function and need no launcher; the opening path runs from
 * the helper through a UrlOpener to a launcher that records what it is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/layout/AppStoreHelper.h"
#include "platform/engine/MemoryLogSink.h"

namespace corvalla::foundation::layout {
namespace {

using platform::engine::IUrlLauncher;
using platform::engine::MemoryLogSink;
using platform::engine::UrlOpener;

class RecordingLauncher final : public IUrlLauncher {
public:
    // Reports success, so a false result from the helper cannot stem from a failed launch.
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return true;
    }
    std::vector<std::string> launched;
};

TEST(AppStoreHelperTest, StorePageLinkPerPlatform) {
    const AppStoreSettings settings{"com.corvalla.game", "itms-apps://apps.example/app/id"};
    EXPECT_EQ(AppStoreHelper::StorePageLink(StorePlatform::Android, settings),
              "market://details?id=com.corvalla.game");
    // The application id is joined straight onto the configured prefix, with no separator added
    // between them.
    EXPECT_EQ(AppStoreHelper::StorePageLink(StorePlatform::IPhone, settings),
              "itms-apps://apps.example/app/idcom.corvalla.game");
    EXPECT_EQ(AppStoreHelper::StorePageLink(StorePlatform::Other, settings), std::nullopt);
}

TEST(AppStoreHelperTest, DesktopBuildsHaveNoStorePage) {
    auto launcher = std::make_shared<RecordingLauncher>();
    auto opener = std::make_shared<UrlOpener>(launcher, std::make_shared<MemoryLogSink>());
    AppStoreHelper helper(opener,
                          std::make_shared<AppStoreSettings>(AppStoreSettings{"com.corvalla.game", ""}));

    // Depends on the platform the test is built for: it holds on desktop, where the helper must
    // give up before the launcher is reached.
    EXPECT_EQ(AppStoreHelper::RunningPlatform(), StorePlatform::Other);
    EXPECT_FALSE(helper.OpenPlatformStore());
    EXPECT_TRUE(launcher->launched.empty());
}

}  // namespace
}  // namespace corvalla::foundation::layout
