/*
 * Composes the economy from its real installers over the shipped design tables and drives it with
 * a manual scheduler. Three nested contexts mirror the running game: the project holds services
 * and design data, the savegame scene binds the records and their persistence, and the game scene
 * holds the models. Each context is started before the installers of the next one run. Tests
 * resolve interfaces from these contexts and check that changes to the models reach the one shared
 * savegame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "economy/EconomyDataInstaller.h"
#include "economy/EconomyPersistenceInstaller.h"
#include "economy/ad_campaign/AdCampaignInstaller.h"
#include "economy/boost/IncomeBoostInstaller.h"
#include "economy/cash/CashInstaller.h"
#include "economy/components/UpgradeComponentsInstaller.h"
#include "economy/game_time/GameTimeInstaller.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "economy/stars/StarsInstaller.h"
#include "economy/stats/BonusTreeInstaller.h"
#include "economy/stats/StatsInstaller.h"
#include "economy/support/FakeRewardedVideoService.h"
#include "economy/support/RecordingLogger.h"
#include "economy/time_skip/TimeSkipInstaller.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "outside/telemetry/NullDataPlatformSdk.h"
#include "platform/rx/ManualScheduler.h"
#include "shell/design/DesignTables.h"
#include "shell/savegame/Savegame.h"
#include "shell/services/time/TimeService.h"
#include "world/area_data/AreaDataInstaller.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::economy {
namespace {

namespace di = platform::di;
using namespace std::chrono_literals;
using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;
using platform::time::TimeSpan;
using staff::StaffType;

// A loaded savegame of a new game: the start cash, 09:00 and one of each staff type.
std::shared_ptr<shell::savegame::Savegame> NewGame() {
    auto savegame = std::make_shared<shell::savegame::Savegame>();
    savegame->Data.CashSavegame.Cash = 150;
    // Time of day is stored as ticks since midnight.
    savegame->Data.GameTimeSavegame.GameTimeTicks = TimeSpan(9, 0, 0).Ticks();
    for (StaffType type : {StaffType::Waiter, StaffType::Cleaner, StaffType::Chef, StaffType::Host}) {
        savegame->Data.AllAreaStaffSavegame.AllAreaStaffSavegames.push_back({type, 1});
    }
    return savegame;
}

// Binds a record of the loaded savegame the way the savegame scene does: a pointer into it.
template <class TRecord>
void BindRecord(di::Context& context, const std::shared_ptr<shell::savegame::Savegame>& savegame,
                TRecord& record) {
    // The aliasing constructor yields a pointer to the record that shares ownership of the whole
    // savegame. The record thus cannot outlive its owner, and a write through the binding is
    // visible in savegame->Data without copying.
    context.Bind<TRecord>().FromInstance(std::shared_ptr<TRecord>(savegame, &record));
}

// Members are initialised in declaration order before the constructor body runs, so the contexts
// are created from parent to child and the savegame is already filled when its records are bound.
class InstallersTest : public ::testing::Test {
protected:
    InstallersTest() {
        project->Bind<foundation::logging::ILogger>().FromInstance(
            std::make_shared<testing::RecordingLogger>());
        // The test holds this same scheduler, so game time moves only when a test advances it.
        project->Bind<platform::rx::IScheduler>().FromInstance(scheduler);
        project->BindInterfacesTo<shell::services::time::TimeService>().AsSingle();
        project->Bind<outside::telemetry::IDataPlatformSdk>()
            .To<outside::telemetry::NullDataPlatformSdk>()
            .AsSingle();
        project->Bind<outside::rewarded_video::IRewardedVideoService>().FromInstance(
            std::make_shared<testing::FakeRewardedVideoService>());
        // Visits the loaded tables one by one and binds a shared copy of each under its own type;
        // decay_t strips the const and the reference that decltype would otherwise carry into
        // make_shared.
        shell::design::DesignTables::Load(CORVALLA_SOURCE_DIR "/data/design")
            .ForEach([this](const auto& asset) {
                project->BindInstance(std::make_shared<std::decay_t<decltype(asset)>>(asset));
            });
        project->Install<world::area_data::AreaDataInstaller>();
        project->Install<EconomyDataInstaller>();
        project->Start();

        // The savegame and game scenes get separate disposers, so what lives as long as the
        // savegame is not tied to the end of the game scene.
        DisposerExtensionsUtil::BindDisposers(*savegameScene, DisposerType::Savegame, "");
        auto& data = savegame->Data;
        BindRecord(*savegameScene, savegame, data.CashSavegame);
        BindRecord(*savegameScene, savegame, data.GameTimeSavegame);
        BindRecord(*savegameScene, savegame, data.StarsSavegame);
        BindRecord(*savegameScene, savegame, data.AllAreaStaffSavegame);
        BindRecord(*savegameScene, savegame, data.AdCampaignSavegame);
        BindRecord(*savegameScene, savegame, data.IdleSavegame);
        savegameScene->Install<EconomyPersistenceInstaller>();
        savegameScene->Start();

        // In the game scene installer's order.
        DisposerExtensionsUtil::BindDisposers(*gameScene, DisposerType::Game, "");
        gameScene->Install<stats::BonusTreeInstaller>();
        gameScene->Install<cash::CashInstaller>();
        gameScene->Install<stats::StatsInstaller>();
        gameScene->Install<game_time::GameTimeInstaller>();
        gameScene->Install<stars::StarsInstaller>();
        // The power budget alone: summing the rooms' needs into it is the world's business.
        gameScene->BindInterfacesTo<world::power::PowerConsumptionModel>().AsSingle();
        gameScene->Install<boost::IncomeBoostInstaller>();
        gameScene->Install<ad_campaign::AdCampaignInstaller>();
        gameScene->Install<staff::AreaStaffInstaller>();
        gameScene->Install<components::UpgradeComponentsInstaller>();
        gameScene->Install<time_skip::TimeSkipInstaller>();
        gameScene->Start();
    }
    // Runs before any member is destroyed, so the contexts end while the savegame and the
    // scheduler still exist.
    ~InstallersTest() override { project->End(); }

    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<shell::savegame::Savegame> savegame = NewGame();
    std::shared_ptr<di::Context> project = di::Context::CreateRoot("Project");
    std::shared_ptr<di::Context> savegameScene = project->CreateChild("Savegame");
    std::shared_ptr<di::Context> gameScene = savegameScene->CreateChild("Game");
};

TEST_F(InstallersTest, TheEconomyComposesOverTheShippedDesignData) {
    EXPECT_EQ(gameScene->Resolve<cash::ICashProvider>()->Amount().Value(), 150);
    // The saved time is 09:00, yet the clock already reads 09:01 once the scene has started. Later
    // expectations build on that minute.
    EXPECT_EQ(gameScene->Resolve<game_time::IGameTimeProvider>()->GameTime().Value(), TimeSpan(9, 1, 0));
    EXPECT_EQ(gameScene->Resolve<boost::IBoostFactorProvider>()->Factor().Value(), 1.0);
    EXPECT_EQ(gameScene->Resolve<staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType().size(),
              4u);
    EXPECT_EQ(gameScene->Resolve<stats::IBonusTree>()->GetAllNodes().size(), 1u);

    int maximum = 0;
    for (const auto& data : project->ResolveAll<world::area_data::IExperienceGainData>()) {
        // Summed over all areas, so an area without any gain of its own would not fail the check.
        maximum += data->TotalExperienceGain();
    }
    EXPECT_EQ(project->ResolveAll<world::area_data::IExperienceGainData>().size(), 7u);
    EXPECT_GT(maximum, 0);

    // One scaled second is one game minute: 60 s carry 09:01 to 10:01, and the savegame record
    // must show it without an explicit save.
    scheduler->AdvanceScaled(60s);
    EXPECT_EQ(savegame->Data.GameTimeSavegame.GameTimeTicks, TimeSpan(10, 1, 0).Ticks());
}

TEST_F(InstallersTest, AreasMakeTheirComponentsAndIncomesThroughTheFactories) {
    // The kitchen's data is bound under its own interface, while the component factory wants the
    // general one.
    auto kitchen = std::static_pointer_cast<world::area_data::IUpgradeableComponentsData>(
        project->Resolve<world::area_data::IKitchenData>());
    // Component 1 at its start level, kept by the test so that the upgrade's write can be read
    // back directly.
    auto record = std::make_shared<shell::savegame::UpgradeableComponentSavegame>(
        shell::savegame::UpgradeableComponentSavegame{1, kitchen->GetStartLevel(1)});
    auto persistence =
        savegameScene->Resolve<components::UpgradeableComponentPersistence::Factory>()->Create(record);
    auto ovens = gameScene->Resolve<components::UpgradeableComponentModel::Factory>()->Create(
        world::AreaType::Kitchen, persistence, kitchen);
    // Power and cash are raised well beyond need so that neither can hold back the upgrade.
    gameScene->Resolve<world::power::IPowerConsumptionModifier>()->SetMaxPowerConsumption(1000);
    gameScene->Resolve<cash::ICashModifier>()->Add(1e6);
    ASSERT_TRUE(ovens->CanUpgrade().Value());

    ovens->IncrementLevel();

    // The level reaches the record through the persistence object, and the same upgrade also
    // writes experience into the stars record.
    EXPECT_EQ(record->Level, kitchen->GetStartLevel(1) + 1);
    EXPECT_GT(savegame->Data.StarsSavegame.GainedExperience, 0);
    auto boosts = gameScene->Resolve<boost::IIncomeBoostCollectionProvider>();
    auto income = gameScene->Resolve<boost::BoostableValue::Factory>()->Create(
        boosts->ForArea(world::AreaType::Kitchen));
    income->SetBaseValue(ovens->CurrentValue().Value());
    // No campaign runs in a new game, so the boost factor is 1 and the total equals the base.
    EXPECT_EQ(income->TotalValue().Value(), ovens->CurrentValue().Value());
}

TEST_F(InstallersTest, TheNightSkipToTheMorningPassesMidnightOnce) {
    auto clock = gameScene->Resolve<game_time::IGameTimeProvider>();
    auto skip = gameScene->Resolve<time_skip::ITimeSkipProvider>();
    // The cast gives access to FinishVideo(), which lets the test decide when the reward arrives.
    auto video = std::dynamic_pointer_cast<testing::FakeRewardedVideoService>(
        project->Resolve<outside::rewarded_video::IRewardedVideoService>());
    auto cash = gameScene->Resolve<cash::ICashProvider>();
    gameScene->Resolve<cash::ICashModifier>()->Add(10000);
    std::vector<std::uint32_t> days;
    // Subscribing delivers the current value first, which is why the expected lists begin with day
    // 0 and hour 9. The subscription handles are held in locals to keep them for the whole test.
    auto daySignal = clock->TotalDays().Subscribe([&](std::uint32_t d) { days.push_back(d); });
    std::vector<int> hours;
    auto hourSignal = clock->Hours().Subscribe([&](int h) { hours.push_back(h); });

    // The day's shifts end on the way (cleaners at 12:00, the others at 23:00): each is paid once.
    gameScene->Resolve<game_time::IGameTimeModifier>()->SkipToTime(TimeSpan(23, 10, 0));
    const double cashAfterTheDay = cash->Amount().Value();
    // 150 start cash plus the 10000 added, less 210 in wages, leaves 9940.
    EXPECT_EQ(cashAfterTheDay, 10150 - 20 - 50 - 60 - 80);
    ASSERT_TRUE(skip->IsTimeSkipAvailable().Value()) << "23:10 lies in the night window";

    ASSERT_TRUE(skip->ShowAdCommand().Execute());
    EXPECT_FALSE(skip->IsTimeSkipAvailable().Value()) << "no offer while the video plays";
    // The skip happens on the video's end, not on the command.
    video->FinishVideo();

    EXPECT_EQ(clock->GameTime().Value(), TimeSpan(5, 0, 0));
    EXPECT_EQ(days, (std::vector<std::uint32_t>{0, 1})) << "the day counts once";
    // The jump to 23:10 publishes 23 alone, without the hours between. The night skip publishes 0
    // and then 5, so midnight is a stop of its own and the day count rises exactly there.
    EXPECT_EQ(hours, (std::vector<int>{9, 23, 0, 5})) << "0:00 once on the way";
    EXPECT_EQ(savegame->Data.GameTimeSavegame.TotalDays, 1u);
    EXPECT_EQ(cash->Amount().Value(), cashAfterTheDay) << "no shift ends between 23:10 and 5:00";
    EXPECT_FALSE(skip->IsTimeSkipAvailable().Value());

    // 421 seconds are 7 h 1 min of game time from 5:00. The shift end at 12:00 is passed by one
    // minute, so just the cleaners' 20 is due again.
    scheduler->AdvanceScaled(std::chrono::seconds(7 * 60 + 1));  // to 12:01, one game minute a second
    EXPECT_EQ(cash->Amount().Value(), cashAfterTheDay - 20) << "the cleaners' shift of the new day";
}

}  // namespace
}  // namespace corvalla::economy
