/*
 * Checks how the world gets onto the screen: the camera's framing of the layout, the objects drawn
 * from the Game scene, and the loading bar shown before that scene is up. The framing test is pure
 * arithmetic and needs no game. The other tests each start their own harness in the fixture's
 * temporary directory. Drawing is judged by the renderer's records of its last frame, so a test
 * calls DrawWorld first and then reads names and sort keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "app/WorldDrawing.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/services/scenes/ISceneManagementService.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

namespace render = platform::render;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A window size to fit the layout into.
struct FrameCase {
    int width;
    int height;
};

// The windows cover both outcomes. At 960 x 540 the height decides: 18 units high, 32 wide, so x
// runs from -11 to 21. At 300 x 1200 the width decides: 10 wide, 40 high, so y runs from -11 to
// 29.
TEST(WorldDrawingTest, TheCameraShowsTheWholeLayoutCentredInAnyWindow) {
    const platform::core::Vector2 layout{10.0f, 18.0f};
    for (const FrameCase& c : {FrameCase{540, 960}, FrameCase{960, 540}, FrameCase{1000, 1000},
                               FrameCase{300, 1200}, FrameCase{1, 1}}) {
        const render::Camera camera = WorldDrawing::Frame(layout, c.width, c.height);
        const render::RectF visible = camera.VisibleWorldRect();
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        // The layout spans 0 to 10 and 0 to 18, so the visible area must begin at or before zero
        // and end at or beyond those sizes, give or take rounding.
        EXPECT_LE(visible.x, 0.001f);
        EXPECT_LE(visible.y, 0.001f);
        EXPECT_GE(visible.x + visible.width, 9.999f);
        EXPECT_GE(visible.y + visible.height, 17.999f);
        // Tight: one of the two sides fits exactly.
        EXPECT_TRUE(std::abs(visible.width - 10.0f) < 0.01f || std::abs(visible.height - 18.0f) < 0.01f);
        // Half of 10 by 18: the spare room is split evenly between opposite sides.
        EXPECT_FLOAT_EQ(camera.Position().x, 5.0f);
        EXPECT_FLOAT_EQ(camera.Position().y, 9.0f);
    }
}

// Holds only the directory and some helpers; each test builds its own game because the options
// differ.
class WorldDrawingGameTest : public ::testing::Test {
protected:
    HarnessOptions Options() const {
        HarnessOptions options;
        options.directory = directory_.Path();
        return options;
    }

    // The names of the dressing's static art, which the world views draw.
    static std::vector<std::string> StaticDressing() {
        // CORVALLA_SOURCE_DIR must be defined by the build. If the file cannot be opened, parse
        // throws on the empty input and the test fails.
        std::ifstream file(std::string(CORVALLA_SOURCE_DIR) + "/data/art/world/Dressing.json");
        const auto dressing = nlohmann::json::parse(file);
        std::vector<std::string> names;
        for (const auto& entry : dressing["static"]) {
            names.push_back(entry["sprite"].get<std::string>());
        }
        return names;
    }

    // Lists one name per draw record, in drawing order and with repeats kept, so that counting a
    // name tells how often it was drawn.
    static std::vector<std::string> Drawn(const GameHarness& game) {
        std::vector<std::string> names;
        for (const auto& record : game.world.renderer->LastFrame()) {
            names.push_back(record.name);
        }
        return names;
    }

    foundation::savegame::testing::TempDirectory directory_;
};

TEST_F(WorldDrawingGameTest, TheProjectBindsOneWorldAndItDrawsTheGameSceneWhileItIsLoaded) {
    GameHarness game(Options());
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto project = game.Project();
    // Compares pointers: the project context must hand out the very objects the harness holds, not
    // equal copies.
    EXPECT_EQ(project->Resolve<render::Camera>(), game.world.camera);
    EXPECT_EQ(project->Resolve<render::WorldRenderer>(), game.world.renderer);
    EXPECT_EQ(project->Resolve<render::SpriteAtlasRegistry>(), game.world.atlases);
    for (const char* atlas : {"Rooms", "Street", "Furniture", "Night", "People"}) {
        EXPECT_NE(game.world.atlases->Find(atlas), nullptr) << atlas;
    }

    // An object of our own in the game scene is drawn with the views' art.
    render::Sprite marker = game.world.atlases->Find("Street")->Get("street/bench");
    // The marker is a copy of the bench sprite, so it can take a unique name without renaming the
    // atlas's own.
    marker.name = "marker";
    // These objects belong to the Game scene loaded now, so the reference must not be used after
    // the reload.
    auto& objects = game.engine->Scenes()->Find(static_cast<int>(SceneIndex::Game))->Objects();
    objects.CreateObject("marker")->AddComponent<render::SpriteRenderer>(&marker);
    game.DrawWorld();
    const auto& frame = game.world.renderer->LastFrame();
    auto drawn = Drawn(game);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "marker"), 1);
    for (const auto& name : StaticDressing()) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
    }
    // Records with equal keys pass; only one that belongs before its predecessor breaks the order.
    EXPECT_TRUE(std::is_sorted(frame.begin(), frame.end(), [](const auto& a, const auto& b) {
        return render::SortKey::DrawsBefore(a.key, b.key);
    })) << "drawn by layer, order, then y";
    // Taken as the baseline for the reload. If the old scene were still drawn beside the new one,
    // a count of 2 would become 4.
    const auto frontWalls = std::count(drawn.begin(), drawn.end(), "building/frontWall");

    // A reload brings a new game scene: the old one's objects are no longer drawn.
    project->Resolve<shell::services::scenes::ISceneManagementService>()->ReloadSavegame();
    // Lets the reload get under way first; the wait below could otherwise be met by the scenes
    // still loaded from before.
    game.RunFrames(8);
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    game.DrawWorld();
    drawn = Drawn(game);
    // The marker was added by hand to the old scene, so nothing recreates it.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "marker"), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "building/frontWall"), frontWalls)
        << "drawn once, by the new scene";
}

TEST_F(WorldDrawingGameTest, AFirstStartShowsTheLoadingBarFollowingTheChainAndLogsNoError) {
    HarnessOptions options = Options();
    options.loadingScreen = true;
    GameHarness game(options);
    game.Start();
    std::vector<double> progress;
    // Steps one frame at a time to catch the intermediate values, and gives up after 30 frames.
    for (int frame = 0; frame < 30 && !game.engine->Scenes()->IsLoaded(static_cast<int>(SceneIndex::Game));
         ++frame) {
        game.RunFrames(1);
        if (const auto* screen = game.root->LoadingScreen()) {
            // Stores a value only when it changes: 0.2, 0.2, 0.4, 0.6 is kept as 0.2, 0.4, 0.6.
            if (progress.empty() || progress.back() != screen->Progress()) {
                progress.push_back(screen->Progress());
            }
        }
    }
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    EXPECT_EQ(game.root->LoadingScreen(), nullptr) << "gone with its scene";
    // Must stop the test on failure, because front and back below need a filled list.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_DOUBLE_EQ(progress.front(), 0.2) << "the screen is up: one step of five";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Three of the five steps make 0.6.
    EXPECT_GE(progress.back(), 0.6) << "the game scene has loaded";
    // The message is evaluated only when the check fails, so front is read only from a list that
    // has an entry.
    EXPECT_TRUE(game.log->errors.empty()) << game.log->errors.front();
}

}  // namespace
}  // namespace corvalla::app
