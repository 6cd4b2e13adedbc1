/*
 * Decides when a guest group appears and how large it is. The timer set up in Initialize asks
 * CanSpawn on each tick, draws a table type by weight and publishes that type's group size; Spawn
 * publishes directly, without asking. The two subclasses differ in how they fill spawnWeights_:
 * once from the data, or again from the table counts whenever a table's unlock state is signalled.
 */
#include "actors/customers/spawning/CustomerSpawningStrategy.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "platform/rx/Observable.h"

namespace corvalla::actors::customers::spawning {

using world::dining_room::TableType;

namespace {

// The subclasses fill spawnWeights_ from this list, so a type missing here has no entry to be
// drawn by and no lines in the report.
constexpr TableType kTableTypes[] = {TableType::Small, TableType::Big};

// Any type other than Small is printed as Big, so a third type would need its own case.
const char* TypeName(TableType type) { return type == TableType::Small ? "Small" : "Big"; }

}  // namespace

CustomerSpawningStrategy::CustomerSpawningStrategy(std::shared_ptr<data::ICustomerSpawnerData> data,
                                                   std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
                                                   std::shared_ptr<shell::services::random::IRandomNumberService> random,
                                                   std::shared_ptr<platform::rx::IScheduler> scheduler)
    : data_(std::move(data)),
      restaurant_(std::move(restaurant)),
      random_(std::move(random)),
      scheduler_(std::move(scheduler)) {}

double CustomerSpawningStrategy::GetWeight(TableType tableType) const {
    const auto found = spawnWeights_.find(tableType);
    return found == spawnWeights_.end() ? 0.0 : found->second;
}

void CustomerSpawningStrategy::Spawn(TableType tableType) { onSpawnEntityCount_.OnNext(data_->GetEntityCount(tableType)); }

void CustomerSpawningStrategy::Initialize() {
    disposer_->Add(platform::rx::Interval(std::chrono::duration<double>(data_->SpawnIntervalSeconds()), scheduler_)
                       .Subscribe([this](std::int64_t) {
                           // The gate and the weights are read when the tick fires, so a change
                           // between two ticks takes effect with the next one.
                           if (CanSpawn()) {
                               onSpawnEntityCount_.OnNext(GetRandomEntityCount());
                           }
                       }));
}

bool CustomerSpawningStrategy::CanSpawn() const {
    return isEnabled_ && restaurant_->IsOpen().Value() && restaurant_->CanReceiveGuests().Value();
}

// A weighted draw: r is taken between 0 and the sum, and weights are subtracted until r falls
// below one. With Small 0.75 and Big 0.25 visited in that order, r = 0.8 is not below 0.75 and
// becomes 0.05; that is below 0.25, so Big is chosen. The weights need not add up to 1.
int CustomerSpawningStrategy::GetRandomEntityCount() {
    double sum = 0.0;
    for (const auto& [type, weight] : spawnWeights_) {
        sum += weight;
    }
    double r = random_->Range(0.0, sum);
    // Stays Small when no weight exceeds what is left of r, as when r equals the sum.
    TableType chosen = TableType::Small;
    for (const auto& [type, weight] : spawnWeights_) {
        if (r < weight) {
            chosen = type;
            break;
        }
        r -= weight;
    }
    return data_->GetEntityCount(chosen);
}

std::string CustomerSpawningStrategy::GroupReport() const {
    std::string report = "\n____Group Settings____";
    for (const auto type : kTableTypes) {
        report += fmt::format("\n{} Group:\n   Size\t{}\n   Weight\t{}", TypeName(type), data_->GetEntityCount(type),
                              GetWeight(type));
    }
    return report;
}

StaticCustomerSpawningStrategy::StaticCustomerSpawningStrategy(
    std::shared_ptr<data::IStaticCustomerSpawnerData> data,
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
    std::shared_ptr<shell::services::random::IRandomNumberService> random,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : CustomerSpawningStrategy(data, std::move(restaurant), std::move(random), std::move(scheduler)) {
    // The base was given a copy of the pointer, so data is still valid here.
    for (const auto type : kTableTypes) {
        spawnWeights_[type] = data->GetWeight(type);
    }
}

std::string StaticCustomerSpawningStrategy::LogDebugInfo() const {
    return fmt::format("--- CUSTOMER SPAWNER INFO ---\nStrategy\tStaticCustomerSpawningStrategy\nIsEnabled\t{}\n"
                       "SpawnInterval\t{}s\n",
                       isEnabled_, data_->SpawnIntervalSeconds()) +
           GroupReport();
}

// The base is constructed before dynamicData_, so data is copied for the base first and moved only
// afterwards.
DynamicCustomerSpawningStrategy::DynamicCustomerSpawningStrategy(
    std::shared_ptr<data::IDynamicCustomerSpawnerData> data,
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
    std::shared_ptr<shell::services::random::IRandomNumberService> random,
    std::shared_ptr<platform::rx::IScheduler> scheduler, std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoom)
    : CustomerSpawningStrategy(data, std::move(restaurant), std::move(random), std::move(scheduler)),
      dynamicData_(std::move(data)),
      diningRoom_(std::move(diningRoom)) {
    // Fills the weights before Initialize runs, so GetWeight and GroupReport have values from the
    // start.
    UpdateSpawnWeights();
}

void DynamicCustomerSpawningStrategy::Initialize() {
    CustomerSpawningStrategy::Initialize();
    // The signalled value is ignored, because the weights are recomputed from the counts as a
    // whole. The tables watched are those TableBundles lists at this moment.
    for (const auto& table : diningRoom_->TableBundles()) {
        disposer_->Add(table->Provider()->IsUnlocked().Subscribe([this](bool) { UpdateSpawnWeights(); }));
    }
}

// With MinWeight 0.3, 3 unlocked Small tables and 1 Big give shares of 0.75 and 0.25; Big is
// raised to 0.3, so the weights then add up to 1.05.
void DynamicCustomerSpawningStrategy::UpdateSpawnWeights() {
    const double minWeight = dynamicData_->MinWeight();
    const auto& counts = diningRoom_->UnlockedTableCounts();
    int total = 0;
    for (const auto& [type, count] : counts) {
        total += count;
    }
    std::map<TableType, double> weights;
    for (const auto type : kTableTypes) {
        const auto found = counts.find(type);
        const int count = found == counts.end() ? 0 : found->second;
        // The cast prevents integer division, which would turn 3 / 4 into 0, and the test on total
        // keeps a division by zero out.
        weights[type] = total > 0 ? std::max(static_cast<double>(count) / total, minWeight) : minWeight;
    }
    spawnWeights_ = std::move(weights);
}

std::string DynamicCustomerSpawningStrategy::LogDebugInfo() const {
    return fmt::format("--- CUSTOMER SPAWNER INFO ---\nStrategy\t\tDynamicCustomerSpawningStrategy\nIsEnabled\t\t{}\n"
                       "SpawnInterval\t{}s\nMinWeight\t\t{}\n",
                       isEnabled_, data_->SpawnIntervalSeconds(), dynamicData_->MinWeight()) +
           GroupReport();
}

}  // namespace corvalla::actors::customers::spawning
