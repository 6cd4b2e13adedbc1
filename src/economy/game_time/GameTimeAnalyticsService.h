/*
 * Turns the running total of game days into analytics events. Initialize makes one subscription
 * that carries changed totals from the provider to the SDK, and hands it to disposer_ so that it
 * ends with the service; nothing is sent before Initialize runs.
 */
#pragma once

#include <memory>

#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/analytics/IngameDayPassedEventPayload.h"
#include "outside/telemetry/IDataPlatformSdk.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"

namespace corvalla::economy::game_time {

// Reports the in-game day count ("IngameDayPassed"): the current count when the game scene starts
// and each new day after, never the same count twice in a row.
class GameTimeAnalyticsService final : public foundation::lifetime::AbstractDisposableFeature,
                                       public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<outside::telemetry::IDataPlatformSdk, IGameTimeProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    GameTimeAnalyticsService(std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk,
                             std::shared_ptr<IGameTimeProvider> gameTimeProvider)
        : dataPlatformSdk_(std::move(dataPlatformSdk)), gameTimeProvider_(std::move(gameTimeProvider)) {}

    // Each call adds another subscription, so a second call would report the days twice.
    void Initialize() override {
        // The callback holds the SDK pointer itself and doesn't reach back into this service.
        auto sdk = dataPlatformSdk_;
        // Only neighbouring values are compared: totals of 3, 3, 4, 3 are published as 3, 4, 3.
        disposer_->Add(
            gameTimeProvider_->TotalDays().DistinctUntilChanged().Subscribe([sdk](std::uint32_t days) {
                sdk->Publish(outside::analytics::IngameDayPassedEventPayload(days));
            }));
    }

private:
    std::shared_ptr<outside::telemetry::IDataPlatformSdk> dataPlatformSdk_;
    std::shared_ptr<IGameTimeProvider> gameTimeProvider_;
};

}  // namespace corvalla::economy::game_time
