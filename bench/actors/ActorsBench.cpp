// The restaurant's game logic per frame with everything bought: every room and table unlocked,
// every staff slot hired and a guest group sent every second, over three game days at the
// headless frame's fixed delta (1/60 s). Reports the mean wall time of one frame and the frames
// per second a headless run reaches.
//
//   build/release/bench/actors/corvalla_bench_actors

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "app/CompositionRoot.h"
#include "economy/cash/ICashModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/logging/ILogSink.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/engine/Scene.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::app {
namespace {

namespace engine = platform::engine;
using shell::services::scenes::SceneIndex;

// Drives the complete game without a window and times long runs of its frames. HeadlessGame owns
// the engine, the composition root and a temporary directory, and its constructor steps frames
// until the Game scene is up, which Scene() and everything resolved through it depend on. One
// benchmark then calls BuyEverything() before its timed loop, while the other plays a fresh game.
// Both call Frame(), which steps the engine by one frame. Errors logged by the game collect in the
// shared sink, and the first benchmark publishes their count.
class QuietSink final : public foundation::logging::ILogSink {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view text) override {
        // The count rises before the comparison, so errors 1 to 3 are printed and the fourth and
        // later ones are counted without flooding the output.
        if (++errors <= 3) {
            std::cerr << "game log error: " << text << "\n";
        }
    }
    int errors = 0;
};

// The whole game, headless, on a wall clock moved by hand, with its files in a fresh directory.
class HeadlessGame {
public:
    // The steady clock's tick count goes into the directory name, so that successive runs do not
    // pick up each other's saved files. The scheduler is created before the engine, which takes it
    // as an argument.
    HeadlessGame()
        : directory_(std::filesystem::temp_directory_path() /
                     ("corvalla-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))),
          scheduler_(std::make_shared<platform::rx::ManualScheduler>()),
          engine_(std::make_shared<engine::Engine>(engine::EngineSettings{}, std::make_shared<engine::NullLogSink>(),
                                                   scheduler_)) {
        std::filesystem::create_directories(directory_);
        ProjectEnvironment environment;
        environment.engine = engine_;
        environment.directories = std::make_shared<engine::AppDirectories>(directory_, directory_);
        environment.preferenceStore = std::make_shared<engine::PreferenceStore>(
            environment.directories->PreferencesFile(), std::make_shared<engine::NullLogSink>());
        environment.reachability = std::make_shared<engine::ReachabilityProbe>();
        // The probe is forced before the root is built, so the game's services start with a fixed
        // network state.
        environment.reachability->Force(engine::NetworkReachability::NotReachable);
        environment.ui = std::make_shared<platform::ui::UiSystem>();
        environment.projectObjects = std::make_shared<engine::Scene>("Project");
        environment.logSink = sink_;
        environment.dataDirectory = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data";
        // Assets are read from the environment here because the next statement moves it away.
        // Swapping the two would load from a moved-from object.
        auto assets = CompositionRoot::Assets::Load(environment);
        root_ = std::make_unique<CompositionRoot>(std::move(environment), std::move(assets));
        root_->Build();
        root_->Start();
        // The wait ends on the first frame after which the scene is found, and is capped at 60
        // frames so that a stalled start cannot hang the benchmark.
        for (int i = 0; i < 60 && !engine_->Scenes()->Find(static_cast<int>(SceneIndex::Game)); ++i) {
            engine_->RunFrame();
        }
        // These extra frames run in the constructor, so they stay outside the timed loops.
        engine_->RunFrames(5);
    }
    // The root shuts down while the engine and the directory still exist, and the files go
    // afterwards. The error_code overload reports a failed removal through its argument instead of
    // throwing out of the destructor.
    ~HeadlessGame() {
        root_->Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // Precondition: the Game scene is loaded, since the result of Find is dereferenced directly.
    std::shared_ptr<platform::di::Context> Scene() const {
        return engine_->Scenes()->Find(static_cast<int>(SceneIndex::Game))->Context();
    }

    void BuyEverything() {
        auto scene = Scene();
        // The money goes in first, so that whatever the following purchases charge is covered.
        scene->Resolve<economy::cash::ICashModifier>()->Add(1e12);
        const auto rooms = scene->Resolve<world::rooms::IRoomCollectionProvider>();
        for (const auto area : {world::AreaType::Bathroom, world::AreaType::Cleaning, world::AreaType::Kitchen,
                                world::AreaType::Lobby, world::AreaType::Power}) {
            // An area without a room model is skipped, and so is a room that is already unlocked.
            if (const auto room = rooms->GetRoomModel(area); room && !room->IsUnlocked().Value()) {
                room->Unlock();
            }
        }
        const auto unlocks = scene->Resolve<world::dining_room::ITablesUnlockModifier>();
        const auto unlocked = scene->Resolve<world::dining_room::ITablesUnlockProvider>();
        for (const auto type : {world::dining_room::TableType::Small, world::dining_room::TableType::Big}) {
            // Ends when the type reports its maximum, or after 20 calls if it does not.
            for (int i = 0; i < 20 && !unlocked->HasMaxTables(type); ++i) {
                unlocks->UnlockTable(type);
            }
        }
        for (const auto& [type, bundle] :
             scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType()) {
            // Hiring happens in the condition, so the body is empty. The loop relies on TryHire
            // returning false once no more staff can be taken.
            while (bundle->Modifier()->TryHire()) {
            }
        }
        // The cast gives null when the bound strategy lacks the debug interface, and Frame() then
        // sends no extra groups. The same holds for a game on which BuyEverything() was not
        // called.
        guests_ = std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(
            scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>());
    }

    // One frame; every 60th sends a guest group (alternating sizes) on top of the regular ones.
    void Frame() {
        // Frame 60 sends a Small group, frame 120 a Big one, frame 180 a Small one again.
        if (++frame_ % 60 == 0 && guests_) {
            guests_->Spawn(frame_ % 120 == 0 ? world::dining_room::TableType::Big
                                             : world::dining_room::TableType::Small);
        }
        engine_->RunFrame();
    }

    int Errors() const { return sink_->errors; }

private:
    std::filesystem::path directory_;
    // Shared with the environment, so Errors() reads the same counter that the game's log raises.
    std::shared_ptr<QuietSink> sink_ = std::make_shared<QuietSink>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler_;
    // Must stay declared after scheduler_, because members are initialised in declaration order
    // and the engine's initialiser reads scheduler_.
    std::shared_ptr<engine::Engine> engine_;
    std::unique_ptr<CompositionRoot> root_;
    std::shared_ptr<actors::customers::spawning::IDebugCustomerSpawnStrategy> guests_;
    long frame_ = 0;
};

// A game day has 1,440 minutes and each takes one second, or 60 frames, which gives 86,400 frames.
constexpr int kFramesPerGameDay = 1440 * 60;

void BM_GameLogicFrameFullyBought(benchmark::State& state) {
    HeadlessGame game;
    game.BuyEverything();
    // 259,200 frames, or 4,320 simulated seconds.
    const int frames = 3 * kFramesPerGameDay;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            game.Frame();
        }
        // The clock spans just the frame loop. Building the game and buying everything happen
        // before it, and the manual time set below is what the benchmark reports.
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    state.counters["ms_per_frame"] = seconds * 1000.0 / frames;
    state.counters["headless_fps"] = frames / seconds;
    state.counters["frames"] = frames;
    state.counters["errors"] = game.Errors();
}
// A single iteration already averages over all its frames, and it keeps seconds, which holds the
// last iteration's time, valid for the counters.
BENCHMARK(BM_GameLogicFrameFullyBought)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Nothing is bought here, so guests_ stays null and the load comes from the game's own start
// state. 36,000 frames are ten simulated minutes.
void BM_HeadlessFramesNewGame(benchmark::State& state) {
    HeadlessGame game;
    const int frames = 60 * 600;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            game.Frame();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
    }
    state.counters["ms_per_frame"] = seconds * 1000.0 / frames;
    state.counters["headless_fps"] = frames / seconds;
}
BENCHMARK(BM_HeadlessFramesNewGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace corvalla::app
