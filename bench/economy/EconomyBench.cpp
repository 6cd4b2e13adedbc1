// The economy's per-tick and per-purchase costs: one in-game day of the clock with every staff
// type fully hired and paid at its shift end, and 10,000 component level-ups with the area's
// effect summed after each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "economy/game_time/GameTimeImporter.h"
#include "economy/game_time/GameTimeInstaller.h"
#include "economy/game_time/GameTimePersistence.h"
#include "economy/staff/AllAreaStaffPersistence.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "economy/stars/StarsModel.h"
#include "economy/stars/StarsPersistence.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/di/Context.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveDictionary.h"
#include "shell/design/DesignTables.h"
#include "world/area_data/KitchenImporter.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::economy {
namespace {

namespace di = platform::di;
namespace rx = platform::rx;
using namespace std::chrono_literals;

// Measures two economy workloads on real models fed from in-memory save records. The first binds
// clock, staff and cash into a container and pushes a manual scheduler through a day of ticks,
// counting wage payments through a subscription. The second wires component models by hand to a
// generated table, raises their levels in turn and lets an effect model write the total back into
// Area. Stubs take the place of logging and star rewards. In both, the persistence objects are
// initialised before the models that use them are built, and the shared disposer is released last.
class NullLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel, std::string_view, std::exception_ptr, std::string_view) override {
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return false; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
};

// Each benchmark makes its own disposer, hands it to its persistence objects and disposes it at
// the end, so nothing carries over between benchmarks.
std::shared_ptr<foundation::lifetime::Disposer> Bag() {
    return std::make_shared<foundation::lifetime::Disposer>(nullptr, foundation::lifetime::DisposerType::Game,
                                                            "");
}

// The shipped clock and staff tables, every staff type at its maximum, and cash for every wage.
void BM_GameDayWithFullStaff(benchmark::State& state) {
    const auto tables = shell::design::DesignTables::Load(CORVALLA_SOURCE_DIR "/data/design");
    auto staffTable =
        std::make_shared<shell::design::AreaStaffEntity>(tables.Get<shell::design::AreaStaffEntity>());
    auto staffRecord = std::make_shared<shell::savegame::AllAreaStaffSavegame>();
    // Each design row becomes a save record holding that type's MaxStaff, so the staff count
    // follows the table when it changes and no hiring has to run first.
    for (const auto& row : staffTable->Params) {
        staffRecord->AllAreaStaffSavegames.push_back(
            {static_cast<staff::StaffType>(row.StaffType), row.MaxStaff});
    }
    auto bag = Bag();
    // The starting balance of 1e15 has to last through every iteration, because the cash is not
    // refilled between days.
    auto cashPersistence = std::make_shared<cash::CashPersistence>(
        std::make_shared<shell::savegame::CashSavegame>(shell::savegame::CashSavegame{1e15}), bag);
    cashPersistence->Initialize();
    auto clockRecord = std::make_shared<shell::savegame::GameTimeSavegame>();
    auto clockPersistence = std::make_shared<game_time::GameTimePersistence>(clockRecord);
    // The disposer is injected before Initialize(), and both come before the clock's persistence
    // is bound in the container.
    clockPersistence->Inject(bag);
    clockPersistence->Initialize();
    auto scheduler = std::make_shared<rx::ManualScheduler>();

    // The bindings below supply ready-made instances for the two installers. They reuse the same
    // bag and scheduler, so advancing the local scheduler drives the clock inside the container.
    auto context = di::Context::CreateRoot("Game");
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
    context->Bind<rx::IScheduler>().FromInstance(scheduler);
    context->Bind<game_time::IGameTimePersistence>().FromInstance(clockPersistence);
    context->Bind<game_time::IGameTimeData>().FromInstance(
        std::make_shared<game_time::GameTimeImporter>(std::make_shared<shell::design::GameTimeDataSource>(
            tables.Get<shell::design::GameTimeDataSource>())));
    context->Bind<staff::IAreaStaffData>().FromInstance(
        std::make_shared<staff::AreaStaffImporter>(staffTable));
    context->Bind<staff::IAllAreaStaffPersistence>().FromInstance(
        std::make_shared<staff::AllAreaStaffPersistence>(staffRecord));
    // One CashModel stands behind both interfaces, so wages taken through the modifier show up in
    // the balance read through the provider.
    context->Bind<cash::ICashProvider, cash::ICashModifier>().FromInstance(
        std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<NullLogger>()));
    // Installers add their bindings on top of the instances above, and Start() follows once
    // everything is bound.
    context->Install<game_time::GameTimeInstaller>();
    context->Install<staff::AreaStaffInstaller>();
    context->Start();
    auto payments = context->Resolve<staff::IAreaStaffPaymentNotificationProvider>();
    int paid = 0;
    // The callback holds a reference to the local paid, so the subscription must be disposed
    // before this function returns.
    auto counter = payments->OnPayedWagesByStaff().Subscribe([&paid] { ++paid; });

    for (auto _ : state) {
        // 1,440 ticks make one day. The models are kept between iterations, so each iteration
        // continues from where the previous day ended.
        for (int minute = 0; minute < 1440; ++minute) {
            scheduler->AdvanceScaled(1s);  // one clock tick: one game minute
        }
    }
    // The rate counter divides the total by the elapsed time: 10 iterations count as 14,400 ticks.
    state.counters["ticks/s"] = benchmark::Counter(1440.0 * state.iterations(), benchmark::Counter::kIsRate);
    // Payments are summed over all iterations, so dividing by their number gives the mean per day.
    state.counters["payments/day"] = static_cast<double>(paid) / static_cast<double>(state.iterations());
    // Teardown runs from the outside in: first the subscription, then the context that holds the
    // services, then the bag they share.
    counter->Dispose();
    context->End();
    bag->Dispose();
}
BENCHMARK(BM_GameDayWithFullStaff)->Unit(benchmark::kMicrosecond);

// Discards the experience, so star progress adds nothing to the measured cost of a level-up.
class NoStars final : public stars::IStarsModifier {
public:
    void GainExperience(int) override {}
};

// An area of eight components with 1,251 levels each whose effect sums them after every change.
class Area final : public components::IAreaUpgradeableComponentsCollectionProvider,
                   public components::IUpgradeableComponentEffectModifier {
public:
    world::AreaType AreaType() const override { return world::AreaType::Kitchen; }
    // Returns the live dictionary by reference, so components added to the public field after
    // construction are visible to the effect model.
    const components::UpgradeableComponentDictionary& UpgradeableComponents() const override {
        return components;
    }
    const rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects() const override {
        return effects;
    }
    const rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }
    // The effect model delivers its total here, and the benchmark reads it back from sum.
    void SetValueFromUpgrades(double value) override { sum = value; }

    components::UpgradeableComponentDictionary components;
    rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    rx::ReactiveProperty<double> percentage{0.0};
    double sum = 0.0;
};

void BM_ComponentLevelUps(benchmark::State& state) {
    constexpr int Components = 8;
    constexpr int LevelUps = 10'000;
    // 10,000 / 8 + 1 = 1,251. Each component gets 1,250 level-ups, so one that starts at level 1
    // finishes exactly on the last row of the table. Components must divide LevelUps evenly for
    // this to hold.
    constexpr int Levels = LevelUps / Components + 1;
    auto table = std::make_shared<shell::design::KitchenEntity>();
    for (int id = 1; id <= Components; ++id) {
        // Both ends are included, so each component has 1,252 rows and the table 10,016.
        for (int level = 0; level <= Levels; ++level) {
            // The fifth value is 0.0 for levels 0 and 1 and 1.0 from level 2 on, while the seventh
            // cycles through 0, 1, 2, 3 as the level rises.
            table->Params.push_back({3, id, level, 0, level <= 1 ? 0.0 : 1.0, level, level % 4, 1});
        }
    }
    auto data = std::make_shared<world::area_data::KitchenImporter>(table);
    auto bag = Bag();
    auto cashPersistence =
        std::make_shared<cash::CashPersistence>(std::make_shared<shell::savegame::CashSavegame>(), bag);
    cashPersistence->Initialize();
    auto cash = std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<NullLogger>());
    auto power = std::make_shared<world::power::PowerConsumptionModel>();
    // The limit is in place before any component model receives the power model.
    power->SetMaxPowerConsumption(1000);
    auto area = std::make_shared<Area>();
    std::vector<std::shared_ptr<components::UpgradeableComponentModel>> models;
    for (int id = 1; id <= Components; ++id) {
        auto record = std::make_shared<shell::savegame::UpgradeableComponentSavegame>(
            shell::savegame::UpgradeableComponentSavegame{id, 1});
        // The cash model is passed twice, because the constructor takes it in two separate
        // parameters.
        models.push_back(std::make_shared<components::UpgradeableComponentModel>(
            world::AreaType::Kitchen, std::make_shared<components::UpgradeableComponentPersistence>(record),
            data, std::make_shared<NoStars>(), cash, cash, power));
        // The key matches the id in the record. The bundle and the models vector share the same
        // model, so the loop can level it directly while the effect model reaches it through the
        // area.
        area->components.Add(id, std::make_shared<components::UpgradeableComponentBundle>(models.back()));
    }
    // Created once the area holds all its components. The area is both the source of the
    // components and the receiver of the sum.
    components::UpgradeableComponentsEffectModel effect(area, area);

    for (auto _ : state) {
        // Resetting the models and the balance is kept off the clock, so the measured time covers
        // level-ups and the sums they trigger. Without the reset, a second iteration would run
        // past the end of the table.
        state.PauseTiming();
        for (auto& model : models) {
            model->Reset();
        }
        cashPersistence->Cash().SetValue(1e9);
        state.ResumeTiming();
        for (int i = 0; i < LevelUps; ++i) {
            // The components take turns: i = 0 and i = 8 both raise the first model, so their
            // numbers of level-ups differ by at most one at any moment.
            models[static_cast<std::size_t>(i % Components)]->IncrementLevel();
        }
        // Marks the sum as used, so the compiler cannot discard the work behind it.
        benchmark::DoNotOptimize(area->sum);
    }
    // The factor 1.0 turns the product into a double before it is multiplied by the iteration
    // count.
    state.counters["level-ups/s"] =
        benchmark::Counter(1.0 * LevelUps * state.iterations(), benchmark::Counter::kIsRate);
    bag->Dispose();
}
BENCHMARK(BM_ComponentLevelUps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvalla::economy
