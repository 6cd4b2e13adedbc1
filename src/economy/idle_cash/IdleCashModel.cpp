/*
 * Adds up the income shares, scales the sum by the star rating's factor and derives the income of
 * an opening day from it. A signal from a share or from the rating runs Update, which sums all
 * shares again and sets the rate. The rate's own subscription then sets the daily income, so
 * Update never touches that directly. PrintDebugInfo only reads the current figures and logs them.
 */
#include "economy/idle_cash/IdleCashModel.h"

#include <fmt/format.h>

#include <string>
#include <typeinfo>

#include "foundation/extensions/TypeNameExtensions.h"
#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::economy::idle_cash {

IdleCashModel::IdleCashModel(
    std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<IIdleEarningFactorData> idleEarningFactorData,
    std::vector<std::shared_ptr<IIdleCashPerSecondProvider>> idleCashPerSecondProviders,
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
    std::shared_ptr<stars::IStarsProvider> starsProvider)
    : logger_(std::move(logger)),
      idleEarningFactorData_(std::move(idleEarningFactorData)),
      idleCashPerSecondProviders_(std::move(idleCashPerSecondProviders)),
      customerThroughputProvider_(std::move(customerThroughputProvider)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      restaurantProvider_(std::move(restaurantProvider)),
      starsProvider_(std::move(starsProvider)) {
    disposer_->Add(idleCashPerSecond_.AsDisposable());
    disposer_->Add(dailyIncomeAmount_.AsDisposable());
    // Subscribed ahead of the shares, so that the rates they trigger reach the daily income too.
    // Opening minutes that last 120 real seconds at a rate of 2.5 give 300. The opening minutes
    // are read only when the rate publishes.
    disposer_->Add(idleCashPerSecond_.Subscribe([this](double rate) {
        dailyIncomeAmount_.SetValue(
            gameTimeProvider_->GameTimeToRealTime(restaurantProvider_->OpenMinutes()).TotalSeconds() * rate);
    }));
    for (const auto& provider : idleCashPerSecondProviders_) {
        disposer_->Add(provider->IdleCashPerSecond().Subscribe([this] { Update(); }));
    }
    disposer_->Add(starsProvider_->Stars().Subscribe([this] { Update(); }));
}

IdleCashModel::~IdleCashModel() {
    // Ends the subscriptions before the members their callbacks use are destroyed.
    disposer_->Dispose();
}

void IdleCashModel::Update() {
    double sum = 0.0;
    for (const auto& provider : idleCashPerSecondProviders_) {
        sum += provider->IdleCashPerSecond().Value();
    }
    // Shares of 1, 0.5 and 2.5 at a factor of 0.5 give 2. The factor lookup throws for a rating
    // without a row, and it runs before SetValue, so the previous rate then stays.
    idleCashPerSecond_.SetValue(
        sum * idleEarningFactorData_->GetFactorByStarLevel(starsProvider_->Stars().Value()));
}

void IdleCashModel::PrintDebugInfo() {
    std::string text = "--- IDLE CASH DEBUG INFO ---\n";
    text += fmt::format("Customers per Second: \t {:.2f}\n",
                        customerThroughputProvider_->CustomersPerSecond().Value());
    text += fmt::format("EarningFactor: \t\t {:.2f}\n",
                        idleEarningFactorData_->GetFactorByStarLevel(starsProvider_->Stars().Value()));
    text += fmt::format("Total Idle $/s: \t\t {:.2f}\n", idleCashPerSecond_.Value());
    text += fmt::format("Daily Income : \t\t {:.2f}\n", dailyIncomeAmount_.Value());
    text += "\n";
    for (const auto& provider : idleCashPerSecondProviders_) {
        // Through a reference to a polymorphic object typeid yields the concrete class, so each
        // share is logged under its own name and not the interface's.
        const auto& share = *provider;
        std::string name = foundation::extensions::TypeNameExtensions::Demangle(typeid(share));
        // Keeps what follows the last colon, so a::b::Share becomes Share; a name without a colon
        // stays whole.
        name = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
        text += fmt::format("{} $/s: \t {:.2f}\n", name, provider->IdleCashPerSecond().Value());
    }
    foundation::logging::LoggerExtensions::Info(*logger_, text);
}

}  // namespace corvalla::economy::idle_cash
