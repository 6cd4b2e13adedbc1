// One frame of the full restaurant drawn by the world renderer at the game's default window size.
//
// The game's own scene (BM_GameScene...): the whole game composed headless, every room, table and
// staff slot bought and a guest group sent every half second for a minute of game time, so the
// seats fill; then one frame of its world is drawn, as the views made it.
//
// The dressing (BM_FullRestaurant...): drawn
// (540 x 960), through the game's camera framing, with the shipped art: the dressing's static
// art, every kitchen, lobby and other component at every place, every table with all its parts,
// the night lights and a person (the shipped skeleton) on every seat plus ten staff. Drawn with
// SDL's software renderer, with the sprites' scaled copies (the default) and scaled while drawn,
// and with the null renderer, which shows what the world renderer itself costs. Each benchmark
// draws warm-up frames first (textures, silhouettes and scaled copies made) and then measures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/layout/WorldLayoutLoader.h"
#include "app/CompositionRoot.h"
#include "app/WorldDrawing.h"
#include "economy/cash/ICashModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/logging/ILogSink.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/skeleton/SkeletonLoader.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace {

using namespace corvalla;
namespace render = platform::render;
namespace fs = std::filesystem;

// The same pair goes to the renderer factories and to WorldDrawing::Load, so the camera framing
// fits the surface that is drawn to.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const fs::path kData = fs::path(CORVALLA_SOURCE_DIR) / "data";

// The constructor builds the whole scene once and DrawFrame only draws it, so loading and placing
// stay out of the timed loop as long as the object is made before it.
class Restaurant {
public:
    // textures_ is built from the member renderer_, not from the parameter, which is empty after
    // the move. In the body, world_ has to be loaded before any Place call because Find looks in
    // its atlases, and dressing_ and layout_ have to be read before the methods that walk them.
    explicit Restaurant(std::shared_ptr<render::Renderer> renderer)
        : renderer_(std::move(renderer)), textures_(renderer_) {
        world_ = app::WorldDrawing::Load(textures_, kData, kWidth, kHeight);
        world_.renderer->AddScene(scene_);
        std::ifstream file(kData / "art" / "world" / "Dressing.json");
        dressing_ = nlohmann::json::parse(file);
        layout_ = actors::layout::WorldLayoutLoader::LoadFile(kData / "world" / "layout.json");
        PlaceStatic();
        PlaceComponents();
        PlaceTables();
        PlaceNightLights();
        PlaceStaff();
    }

    void SetPrescaling(bool prescaling) { world_.renderer->SetPrescaling(prescaling); }
    // Counts only sprites that were found and placed. A name missing from the atlas lowers this
    // number instead of stopping the run, so a drop between two runs means that less was drawn.
    int Sprites() const { return sprites_; }
    int People() const { return people_; }

    void DrawFrame() {
        renderer_->BeginFrame();
        world_.Draw(*renderer_);
        renderer_->EndFrame();
    }
    void SaveScreenshot(const std::string& path) { renderer_->SaveScreenshot(path); }

private:
    const render::Sprite* Find(const std::string& atlas, const std::string& name) const {
        return world_.atlases->FindSprite(atlas, name);
    }

    // Returns null when the sprite was not found, so callers test the result before setting
    // anything more on it. Otherwise the sprite gets a scene object of its own and is counted.
    std::shared_ptr<render::SpriteRenderer> Place(const render::Sprite* sprite, float x, float y, int layer,
                                                  int order) {
        if (sprite == nullptr) {
            return nullptr;
        }
        auto object = scene_->CreateObject("art");
        object->SetLocalPosition({x, y, 0.0f});
        auto drawn = object->AddComponent<render::SpriteRenderer>(sprite);
        drawn->SetSortingLayer(layer);
        drawn->SetOrder(order);
        ++sprites_;
        return drawn;
    }

    void PlaceStatic() {
        for (const auto& entry : dressing_["static"]) {
            auto drawn = Place(Find(entry["atlas"], entry["sprite"]), entry["at"][0], entry["at"][1],
                               entry["layer"], entry["order"]);
            if (drawn && entry.contains("sortY")) {
                drawn->SetSortingY(entry["sortY"].get<float>());
            }
        }
    }

    // The best look of each component, everywhere it stands.
    void PlaceComponents() {
        for (const auto& entry : dressing_["components"]) {
            // The number of looks doubles as the suffix of the last look: an entry with sprite
            // "a/b" and looks 3 gives "a/b_3".
            const std::string name =
                entry["sprite"].get<std::string>() + "_" + std::to_string(entry["looks"].get<int>());
            for (const auto& at : entry["at"]) {
                // Layer 1 with the default order 10 is also what PlacePerson uses, so neither
                // value alone puts people before or behind such furniture.
                Place(Find("Furniture", name), at[0], at[1], 1, entry.value("order", 10));
            }
        }
    }

    void PlaceTables() {
        for (const auto& table : layout_.tables) {
            // A table type with no entry in the dressing yields a JSON null here, and looping over
            // null does nothing, so such a table simply gets no parts.
            for (const auto& part : dressing_["tables"][table.typeName]) {
                const std::string name =
                    part["sprite"].get<std::string>() + "_" + std::to_string(part["looks"].get<int>());
                for (const auto& at : part["at"]) {
                    // Part positions are offsets from the table: a table at (4, 9) with a part at
                    // (-0.5, 0.25) puts the sprite at (3.5, 9.25).
                    auto drawn = Place(Find("Furniture", name), table.position.x + at[0].get<float>(),
                                       table.position.y + at[1].get<float>(), 1, part.value("order", 10));
                    // The third number is optional and 1 means mirrored. The size is tested first
                    // because reading past the end of a const JSON array is undefined.
                    if (drawn && at.size() > 2 && at[2].get<int>() == 1) {
                        drawn->SetFlipX(true);
                    }
                }
                const std::string sprite = part["sprite"];
                // Tests the plain sprite name, without the look suffix. A person goes to the same
                // spot as each chair, even when the chair's own sprite was not found, so the count
                // of people doesn't depend on the furniture atlas.
                if (sprite.starts_with("dining/chair")) {
                    for (const auto& at : part["at"]) {
                        PlacePerson(sprite == "dining/chairBack" ? "Guest2Back" : "Guest1Front",
                                    "SittingFront", table.position.x + at[0].get<float>(),
                                    table.position.y + at[1].get<float>());
                    }
                }
            }
        }
    }

    void PlaceNightLights() {
        for (const auto& light : dressing_["nightLights"]) {
            // Layer 2 keeps the lights apart from the furniture and people, which are on layer 1.
            // Blend and scale are changed only where the entry asks for it.
            auto drawn = Place(Find("Night", light["sprite"]), light["at"][0], light["at"][1], 2, 0);
            if (drawn && light.value("additive", false)) {
                drawn->SetBlend(render::BlendMode::Additive);
            }
            if (drawn && light.contains("scale")) {
                drawn->SetScale({light["scale"][0].get<float>(), light["scale"][1].get<float>()});
            }
        }
    }

    void PlaceStaff() {
        const char* skins[] = {"Chef1Front", "Chef2Front",    "Waiter1Front", "Waiter2Front", "Host1Front",
                               "Host2Front", "Cleaner1Front", "Waiter1Back",  "Chef1Back",    "Host1Back"};
        // Ten people, 0.8 apart, in two rows: x from 1.0 to 4.2 gives five at y 14.5, and x from
        // 5.0 to 8.2 gives five at y 5.0. The sixth lands right on the limit, where the strict
        // comparison puts it in the second row, so a new start or step can move people between
        // rows.
        float x = 1.0f;
        for (const char* skin : skins) {
            PlacePerson(skin, "WalkingFront", x, x < 5.0f ? 14.5f : 5.0f);
            x += 0.8f;
        }
    }

    void PlacePerson(const std::string& skin, const std::string& animation, float x, float y) {
        // The skeleton file is read at the first person only. The instances then share its data,
        // and each has its own skin and pose.
        if (!person_) {
            person_ = platform::skeleton::SkeletonLoader::LoadFile(
                          (kData / "art" / "skeletons" / "person.json").string())
                          .data;
        }
        auto instance = std::make_shared<platform::skeleton::SkeletonInstance>(person_);
        instance->SetSkin(skin);
        instance->Play(animation);
        // Moves the animation on by 0.3 and applies the pose once, at setup. DrawFrame makes no
        // Update call of its own, so animation is not part of what it sets out to time.
        instance->Update(0.3f);
        instance->Apply();
        auto object = scene_->CreateObject(skin);
        object->SetLocalPosition({x, y, 0.0f});
        auto drawn = object->AddComponent<platform::skeleton::SkeletonRenderer>(
            instance, world_.atlases->Find("People"), dressing_["personScale"].get<float>());
        drawn->SetSortingLayer(1);
        drawn->SetOrder(10);
        ++people_;
    }

    // The order of these members matters: textures_ is initialised from renderer_, so renderer_
    // must be declared before it. scene_ is made by its initialiser, so it exists when the
    // constructor body hands it to the world renderer.
    std::shared_ptr<render::Renderer> renderer_;
    render::TextureCache textures_;
    app::WorldDrawing world_;
    std::shared_ptr<platform::engine::Scene> scene_ = std::make_shared<platform::engine::Scene>("Restaurant");
    nlohmann::json dressing_;
    actors::layout::WorldLayout layout_;
    std::shared_ptr<const platform::skeleton::SkeletonData> person_;
    int sprites_ = 0;
    int people_ = 0;
};

// DrawsFrames is asked before the move, because renderer is null afterwards. Prescaling is set
// before the warm-up frames, so any scaled copies are made there and not in the timed loop.
void DrawRestaurant(benchmark::State& state, std::shared_ptr<render::Renderer> renderer, bool prescaling) {
    const bool drawsFrames = renderer->DrawsFrames();
    Restaurant restaurant(std::move(renderer));
    restaurant.SetPrescaling(prescaling);
    for (int i = 0; i < 3; ++i) {
        restaurant.DrawFrame();
    }
    // CORVALLA_BENCH_FRAME=DIR writes the measured frame of each software benchmark there.
    if (const char* folder = std::getenv("CORVALLA_BENCH_FRAME"); folder != nullptr && drawsFrames) {
        // Taken after the warm-up and before the timed loop, so writing the file is not measured.
        // The two modes use different names, prescaled.png and scaled-while-drawn.png, and so
        // don't overwrite each other.
        restaurant.SaveScreenshot(
            (fs::path(folder) / (std::string(prescaling ? "prescaled" : "scaled-while-drawn") + ".png"))
                .string());
    }
    for (auto _ : state) {
        restaurant.DrawFrame();
    }
    state.counters["sprites"] = restaurant.Sprites();
    state.counters["people"] = restaurant.People();
}

void BM_FullRestaurantSoftware(benchmark::State& state) {
    DrawRestaurant(state, render::Renderer::CreateHeadless(kWidth, kHeight), true);
}
BENCHMARK(BM_FullRestaurantSoftware)->Unit(benchmark::kMillisecond);

// Differs from BM_FullRestaurantSoftware in the prescaling flag alone, so the gap between the rows
// is what the scaled copies save or cost.
void BM_FullRestaurantSoftwareScaledWhileDrawn(benchmark::State& state) {
    DrawRestaurant(state, render::Renderer::CreateHeadless(kWidth, kHeight), false);
}
BENCHMARK(BM_FullRestaurantSoftwareScaledWhileDrawn)->Unit(benchmark::kMillisecond);

// Keeps prescaling on, like BM_FullRestaurantSoftware, so that only the renderer differs between
// those two rows.
void BM_FullRestaurantNull(benchmark::State& state) {
    DrawRestaurant(state, render::Renderer::CreateNull(kWidth, kHeight), true);
}
BENCHMARK(BM_FullRestaurantNull)->Unit(benchmark::kMillisecond);

// Drops the text and counts the errors, which end up in the "errors" counter of the game scene's
// rows.
class QuietSink final : public foundation::logging::ILogSink {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override { ++errors; }
    int errors = 0;
};

// The whole game, headless, every room, table and staff slot bought and its seats filling.
class BusyGame {
public:
    // The clock value in the directory name gives each instance its own preferences and data, so
    // one run doesn't start from what another left behind. The engine gets a ManualScheduler and a
    // NullLogSink, so what it logs to that sink is not in Errors().
    explicit BusyGame(std::shared_ptr<render::Renderer> renderer)
        : directory_(fs::temp_directory_path() /
                     ("corvalla-bench-world-" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))),
          renderer_(std::move(renderer)),
          textures_(renderer_),
          engine_(std::make_shared<platform::engine::Engine>(
              platform::engine::EngineSettings{}, std::make_shared<platform::engine::NullLogSink>(),
              std::make_shared<platform::rx::ManualScheduler>())) {
        namespace engine = platform::engine;
        fs::create_directories(directory_);
        app::ProjectEnvironment environment;
        environment.engine = engine_;
        environment.directories = std::make_shared<engine::AppDirectories>(directory_, directory_);
        environment.preferenceStore = std::make_shared<engine::PreferenceStore>(
            environment.directories->PreferencesFile(), std::make_shared<engine::NullLogSink>());
        environment.reachability = std::make_shared<engine::ReachabilityProbe>();
        // Forced to a fixed answer, so the composed game doesn't depend on whether the machine has
        // a network.
        environment.reachability->Force(engine::NetworkReachability::NotReachable);
        environment.ui = std::make_shared<platform::ui::UiSystem>();
        environment.projectObjects = std::make_shared<engine::Scene>("Project");
        environment.logSink = sink_;
        environment.dataDirectory = kData;
        // The UI's atlas too, as the game has it: the actors' views need it.
        auto atlases = std::make_shared<render::SpriteAtlasRegistry>();
        atlases->Add(
            render::SpriteAtlasLoader::Load(textures_, (kData / "art" / "ui" / "Ui.atlas.json").string()));
        world_ = app::WorldDrawing::Load(textures_, kData, kWidth, kHeight, atlases);
        // Draws() takes its number from the world renderer's LastFrame, so recording is switched
        // on for this scene. Restaurant doesn't switch it on, which matters when the two scenes'
        // times are compared.
        world_.renderer->SetRecording(true);
        // Copied, not moved, because DrawFrame goes on drawing through world_.
        environment.world = world_;
        // A step of its own, since it reads environment and the next line moves from it. Inside
        // one call the order of the two arguments would not be fixed.
        auto assets = app::CompositionRoot::Assets::Load(environment);
        root_ = std::make_unique<app::CompositionRoot>(std::move(environment), std::move(assets));
        root_->Build();
        root_->Start();
        const int game = static_cast<int>(shell::services::scenes::SceneIndex::Game);
        // Starting the game doesn't mean its scene is there yet, so frames are run one by one
        // until it is found, 60 at most. Five more follow before anything is bought.
        for (int i = 0; i < 60 && !engine_->Scenes()->Find(game); ++i) {
            engine_->RunFrame();
        }
        engine_->RunFrames(5);
        BuyEverything(engine_->Scenes()->Find(game)->Context());
    }
    // Shutdown runs while the engine, the world and the directory still exist. The error_code form
    // of remove_all reports a failed delete without throwing, which matters in a destructor.
    ~BusyGame() {
        root_->Shutdown();
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    // Draws without running an engine frame, so the game stands still after the constructor and
    // the timed frames show the same moment.
    void DrawFrame() {
        renderer_->BeginFrame();
        world_.Draw(*renderer_);
        renderer_->EndFrame();
    }
    size_t Draws() const { return world_.renderer->LastFrame().size(); }
    int Errors() const { return sink_->errors; }

private:
    void BuyEverything(const std::shared_ptr<platform::di::Context>& scene) {
        // Added first, so that the purchases below don't run short of cash.
        scene->Resolve<economy::cash::ICashModifier>()->Add(1e12);
        const auto rooms = scene->Resolve<world::rooms::IRoomCollectionProvider>();
        for (const auto area : {world::AreaType::Bathroom, world::AreaType::Cleaning,
                                world::AreaType::Kitchen, world::AreaType::Lobby, world::AreaType::Power}) {
            // Rooms that don't exist or are already open are passed over, so Unlock is called only
            // on a locked one.
            if (const auto room = rooms->GetRoomModel(area); room && !room->IsUnlocked().Value()) {
                room->Unlock();
            }
        }
        const auto unlocks = scene->Resolve<world::dining_room::ITablesUnlockModifier>();
        const auto unlocked = scene->Resolve<world::dining_room::ITablesUnlockProvider>();
        for (const auto type : {world::dining_room::TableType::Small, world::dining_room::TableType::Big}) {
            // Stops once the type has its maximum. The limit of 20 tries ends the loop even if
            // unlocking has no effect.
            for (int i = 0; i < 20 && !unlocked->HasMaxTables(type); ++i) {
                unlocks->UnlockTable(type);
            }
        }
        for (const auto& [type, bundle] :
             scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType()) {
            // The condition does the work: it hires until TryHire refuses, which leaves this staff
            // type with no more to take.
            while (bundle->Modifier()->TryHire()) {
            }
        }
        // The cast gives null when the strategy in use has no debug interface. The loop below then
        // sends no groups itself but still runs its 3600 frames.
        auto guests = std::dynamic_pointer_cast<actors::customers::spawning::IDebugCustomerSpawnStrategy>(
            scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>());
        // A group every 30 frames makes 120 in all, alternating: frame 30 sends one for a small
        // table, frame 60 one for a big table, so 60 of each. Counting starts at 1, so none is
        // sent on the very first frame.
        for (int frame = 1; frame <= 3600; ++frame) {
            if (guests && frame % 30 == 0) {
                guests->Spawn(frame % 60 == 0 ? world::dining_room::TableType::Big
                                              : world::dining_room::TableType::Small);
            }
            engine_->RunFrame();
        }
    }

    // Members are destroyed from the bottom up, so root_ goes first, then the engine, the world,
    // the textures and last the renderer they draw with. Keep root_ at the end and renderer_ above
    // textures_, which is initialised from it.
    fs::path directory_;
    std::shared_ptr<QuietSink> sink_ = std::make_shared<QuietSink>();
    std::shared_ptr<render::Renderer> renderer_;
    render::TextureCache textures_;
    app::WorldDrawing world_;
    std::shared_ptr<platform::engine::Engine> engine_;
    std::unique_ptr<app::CompositionRoot> root_;
};

// The renderer is copied into the game, not moved as in DrawRestaurant, because the screenshot
// below is taken through it directly. The library may call this function several times to settle
// on an iteration count, and each call builds and plays a new game outside the timed loop.
void DrawGameScene(benchmark::State& state, std::shared_ptr<render::Renderer> renderer) {
    const bool drawsFrames = renderer->DrawsFrames();
    BusyGame game(renderer);
    for (int i = 0; i < 3; ++i) {
        game.DrawFrame();
    }
    if (const char* folder = std::getenv("CORVALLA_BENCH_FRAME"); folder != nullptr && drawsFrames) {
        renderer->SaveScreenshot((fs::path(folder) / "game-scene.png").string());
    }
    for (auto _ : state) {
        game.DrawFrame();
    }
    // Draws is the count for the last frame drawn. Errors covers the whole life of the game, setup
    // included, so a number above 0 can mean that the measured scene is not as full as intended.
    state.counters["draws"] = static_cast<double>(game.Draws());
    state.counters["errors"] = game.Errors();
}

void BM_GameSceneSoftware(benchmark::State& state) {
    DrawGameScene(state, render::Renderer::CreateHeadless(kWidth, kHeight));
}
BENCHMARK(BM_GameSceneSoftware)->Unit(benchmark::kMillisecond);

void BM_GameSceneNull(benchmark::State& state) {
    DrawGameScene(state, render::Renderer::CreateNull(kWidth, kHeight));
}
BENCHMARK(BM_GameSceneNull)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main. The BENCHMARK lines register their
// functions during static initialisation, before main runs them.
BENCHMARK_MAIN();
