#pragma once

#include <memory>
#include <string>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "outside/sdk/IAdvertiserIdentifierService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/sdks/IAdvertisingIdSource.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::sdk {

// Starts with the stored advertising id and stores every value it takes. Its initialise hook asks
// the platform: an id given with tracking allowed replaces the stored one; tracking disallowed
// clears it (the player said no, so the old id must not be sent any more); an empty id or an
// error with tracking allowed keeps it.
class AdvertiserIdentifierService final : public IAdvertiserIdentifierService,
                                          public platform::di::IInitializable,
                                          public std::enable_shared_from_this<AdvertiserIdentifierService> {
public:
    using Interfaces = platform::di::Interfaces<IAdvertiserIdentifierService, platform::di::IInitializable>;
    using Dependencies =
        platform::di::Deps<shell::services::preferences::IPreferences, foundation::logging::ILogger,
                           foundation::lifetime::IDisposer, platform::sdks::IAdvertisingIdSource>;
    AdvertiserIdentifierService(std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                                std::shared_ptr<foundation::logging::ILogger> logger,
                                std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                                std::shared_ptr<platform::sdks::IAdvertisingIdSource> source);

    const platform::rx::IReadOnlyReactiveProperty<std::string>& AdvertisingId() const override {
        return advertisingId_;
    }
    void Initialize() override;

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;  // kept; nothing to log yet
    std::shared_ptr<platform::sdks::IAdvertisingIdSource> source_;
    platform::rx::ReactiveProperty<std::string> advertisingId_;
};

}  // namespace corvalla::outside::sdk
