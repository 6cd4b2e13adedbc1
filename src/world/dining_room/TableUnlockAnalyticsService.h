/*
 * Forwards the stream of table purchases to the data platform. Initialize makes the one
 * subscription and hands it to the disposer, which ends the reporting along with the feature. The
 * stream comes from TablesUnlockModel, which fires it after the price has been paid, so a refused
 * purchase or a flag set directly on a table is not reported.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/analytics/TableUnlockedEventPayload.h"
#include "outside/telemetry/IDataPlatformSdk.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::world::dining_room {

// Reports every table bought ("TableUnlocked", with its type).
class TableUnlockAnalyticsService final : public foundation::lifetime::AbstractDisposableFeature,
                                          public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<outside::telemetry::IDataPlatformSdk, ITablesUnlockProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    TableUnlockAnalyticsService(std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk,
                                std::shared_ptr<ITablesUnlockProvider> tablesUnlockProvider)
        : dataPlatformSdk_(std::move(dataPlatformSdk)),
          tablesUnlockProvider_(std::move(tablesUnlockProvider)) {}

    void Initialize() override {
        // The callback holds its own shared pointer instead of this, so it keeps the SDK alive and
        // never reaches into the service.
        auto sdk = dataPlatformSdk_;
        disposer_->Add(tablesUnlockProvider_->OnTableUnlocked().Subscribe([sdk](TableType tableType) {
            sdk->Publish(outside::analytics::TableUnlockedEventPayload(tableType));
        }));
    }

private:
    std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk_;
    std::shared_ptr<ITablesUnlockProvider> tablesUnlockProvider_;
};

}  // namespace corvalla::world::dining_room
