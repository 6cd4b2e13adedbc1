/*
 * Holds the estimated idle income as two reactive figures that other features read but cannot
 * write. The per-second shares come in through IIdleCashPerSecondProvider, which
 * LobbyIdleCashModel and RestaurantIdleCashModel implement, and the star factor through
 * IIdleEarningFactorData, which IdleImporter implements. IdleCashPopUpModel takes the per-second
 * figure from IIdleCashProvider and turns a time away into cash. The getters hand out references
 * to the members, so a caller must not keep one longer than the model lives.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/game_time/IGameTimeProvider.h"
#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/idle_cash/IDebugIdleCashModel.h"
#include "economy/idle_cash/IIdleCashPerSecondProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/idle_cash/IIdleEarningFactorData.h"
#include "economy/stars/IStarsProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::economy::idle_cash {

// The estimated income: the sum of the shares (lobby, restroom, tables, in that order) times the
// earning factor of the current star rating, per real second and per opening day. Computed at
// construction and whenever a share or the star rating publishes.
class IdleCashModel final : public foundation::lifetime::AbstractDisposableFeature,
                            public IIdleCashProvider,
                            public IDebugIdleCashModel {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashProvider, IDebugIdleCashModel>;
    using Dependencies = platform::di::Deps<foundation::logging::ILogger, IIdleEarningFactorData,
                                            platform::di::List<IIdleCashPerSecondProvider>,
                                            ICustomerThroughputProvider, game_time::IGameTimeProvider,
                                            world::restaurant::IRestaurantProvider, stars::IStarsProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // The parameters follow the order of Dependencies; the List entry arrives as one vector
    // holding the providers.
    IdleCashModel(std::shared_ptr<foundation::logging::ILogger> logger,
                  std::shared_ptr<IIdleEarningFactorData> idleEarningFactorData,
                  std::vector<std::shared_ptr<IIdleCashPerSecondProvider>> idleCashPerSecondProviders,
                  std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
                  std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                  std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
                  std::shared_ptr<stars::IStarsProvider> starsProvider);
    ~IdleCashModel() override;

    // Returned through the read-only interface, so setting the value stays inside this class.
    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override {
        return idleCashPerSecond_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& DailyIncomeAmount() const override {
        return dailyIncomeAmount_;
    }
    void PrintDebugInfo() override;

private:
    void Update();

    std::shared_ptr<foundation::logging::ILogger> logger_;
    // GetFactorByStarLevel throws for a rating without a row; IdleImporter guarantees rows from 0
    // up to the highest rating.
    std::shared_ptr<IIdleEarningFactorData> idleEarningFactorData_;
    // Shared ownership keeps the share models, and so the properties they hand out by reference,
    // alive as long as this model.
    std::vector<std::shared_ptr<IIdleCashPerSecondProvider>> idleCashPerSecondProviders_;
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<stars::IStarsProvider> starsProvider_;
    // Starts at 0.0, so a read before the first computation yields no income rather than an
    // undefined value.
    platform::rx::ReactiveProperty<double> idleCashPerSecond_{0.0};
    platform::rx::ReactiveProperty<double> dailyIncomeAmount_{0.0};
};

}  // namespace corvalla::economy::idle_cash
