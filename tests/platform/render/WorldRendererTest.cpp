/*
 * Checks which sprites of a scene are drawn, in what order, and how a flash colours them. Place
 * puts a named sprite into the scene, DrawFrame sends the scene through one frame, and with
 * recording on the world renderer keeps a list of what it drew. Order and visibility are tested on
 * that list, since overlapping red squares would look the same in any order; the flash is tested
 * on pixels. The last test repeats a flash with a renderer that has no silhouette to offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"

namespace corvalla::platform::render {
namespace {

using testing::ColorNear;
using testing::kBlack;
using testing::kBlue;
using testing::kRed;
using testing::kWhite;

// Sprites named after their place, on objects of one scene, drawn through the 64 x 64 headless
// frame's camera.
class WorldRendererTest : public testing::HeadlessScene {
protected:
    WorldRendererTest() {
        world_.AddScene(scene_);
        world_.SetRecording(true);
    }

    std::shared_ptr<SpriteRenderer> Place(const std::string& name, core::Vector2 at, int layer = 0,
                                          int order = 0) {
        // The component is given a plain pointer to the sprite, so each sprite has its own
        // allocation: its address stays the same when the vector grows.
        sprites_.push_back(std::make_unique<Sprite>(MakeSprite(kRed, 4, 4)));
        sprites_.back()->name = name;
        auto object = scene_->CreateObject(name);
        object->SetLocalPosition({at.x, at.y, 0.0f});
        auto renderer = object->AddComponent<SpriteRenderer>(sprites_.back().get());
        renderer->SetSortingLayer(layer);
        renderer->SetOrder(order);
        return renderer;
    }

    // Draws a new frame first, so the names show the scene as it is at the call.
    std::vector<std::string> DrawnNames() {
        DrawFrame();
        std::vector<std::string> names;
        for (const auto& record : world_.LastFrame()) {
            names.push_back(record.name);
        }
        return names;
    }

    Image DrawFrame() {
        renderer_->BeginFrame();
        world_.Draw(*renderer_, camera_);
        renderer_->EndFrame();
        return Frame();
    }

    std::shared_ptr<engine::Scene> scene_ = std::make_shared<engine::Scene>("World");
    WorldRenderer world_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

TEST_F(WorldRendererTest, DrawsByLayerThenOrderThenHigherYFirstAndRecordsEachDraw) {
    Place("front", {0, -10});
    Place("back", {0, 10});
    Place("overlay", {0, 20}, 1, 0);
    // At y 30 this sprite would be drawn first if height alone decided. Its order of 5 puts it
    // after the other sprites of layer 0, and overlay's higher layer comes after that.
    Place("late", {0, 30}, 0, 5);
    auto faded = Place("faded", {3, 0});
    faded->SetAlpha(0.25f);
    // The object stays at y 0 and is drawn there; 15 replaces its height for sorting only, which
    // puts it ahead of "back" at 10. The record keeps the two apart as position and key.
    faded->SetSortingY(15.0f);

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"faded", "back", "front", "late", "overlay"}));
    const WorldDrawRecord& record = world_.LastFrame()[0];
    EXPECT_FLOAT_EQ(record.position.x, 3.0f);
    EXPECT_FLOAT_EQ(record.position.y, 0.0f);
    EXPECT_FLOAT_EQ(record.key.y, 15.0f);
    EXPECT_FLOAT_EQ(record.alpha, 0.25f);
}

TEST_F(WorldRendererTest, SkipsWhatIsHiddenAndFollowsTheScenesItIsGiven) {
    Place("shown", {0, 0});
    Place("disabled", {0, 1})->SetEnabled(false);
    Place("inactive", {0, 2})->GetSceneObject()->SetActive(false);
    auto parent = scene_->CreateObject("parent");
    // The child is active itself and is hidden through its parent.
    parent->SetActive(false);
    Place("child", {0, 3})->GetSceneObject()->SetParent(parent);
    auto second = std::make_shared<engine::Scene>("Second");
    // This sprite is not renamed as in Place, so it is recorded as "sprite" and not under its
    // object's name.
    second->CreateObject("other")->AddComponent<SpriteRenderer>(&MakeSprite(kBlue, 2, 2));
    world_.AddScene(second);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown", "sprite"}));

    world_.RemoveScene(*second);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
    // The renderer must not keep a scene alive: once the owner lets go, the next frame has to find
    // it gone without a call to RemoveScene.
    scene_.reset();  // a scene that is gone is dropped
    EXPECT_TRUE(DrawnNames().empty());
}

TEST_F(WorldRendererTest, RecordsNothingWhileRecordingIsOff) {
    Place("shown", {0, 0});
    world_.SetRecording(false);
    // The list must be empty, not left over from an earlier frame; switching recording on again
    // takes effect with the next frame.
    EXPECT_TRUE(DrawnNames().empty());
    world_.SetRecording(true);
    EXPECT_EQ(DrawnNames().size(), 1u);
}

// One flash setting and the colour it must give on the red half of the art, over a black
// background.
struct FlashCase {
    core::Color color;
    float amount;
    float alpha;
    Rgba8 expected;
};

TEST_F(WorldRendererTest, FlashLaysATintedSilhouetteOverTheArtOnly) {
    // Half a white flash takes red (255, 0, 0) halfway to white: (255, 128, 128). At alpha 0.5 the
    // art first mixes with black to (128, 0, 0), then the white silhouette is laid over it at half
    // strength: 128 / 2 + 255 / 2 gives 191 for red, and 0 + 255 / 2 gives 128 for the others.
    const FlashCase cases[] = {
        {core::Color::White(), 0.0f, 1.0f, kRed},
        {core::Color::White(), 1.0f, 1.0f, kWhite},
        {core::Color::White(), 0.5f, 1.0f, {255, 128, 128, 255}},
        {{0, 0, 1, 1}, 1.0f, 1.0f, kBlue},
        {{0, 0, 1, 1}, 2.0f, 1.0f, kBlue},                         // the amount is clamped
        {core::Color::White(), 1.0f, 0.5f, {191, 128, 128, 255}},  // half a sprite, half a flash over it
    };
    // The left half of the art is transparent: the silhouette keeps the art's shape.
    const Sprite& art = MakeSprite({0, 0, 0, 0}, 8, 8, {0.5f, 0.5f}, 1.0f, kRed);
    auto renderer = scene_->CreateObject("flashing")->AddComponent<SpriteRenderer>(&art);
    for (const FlashCase& c : cases) {
        renderer->SetFlash(c.color, c.amount);
        renderer->SetAlpha(c.alpha);
        Image frame = DrawFrame();
        // The art covers x 28 to 36, so 34 is on its red half and 30 on the transparent one, which
        // has to stay black even under a full flash.
        EXPECT_TRUE(ColorNear(frame.PixelAt(34, 32), c.expected, 4)) << "amount " << c.amount;
        EXPECT_TRUE(ColorNear(frame.PixelAt(30, 32), kBlack)) << "amount " << c.amount;
        EXPECT_FLOAT_EQ(world_.LastFrame().at(0).flash, std::min(c.amount, 1.0f));
    }
}

TEST(WorldRendererNullTest, FlashAndRecordWorkWithTheNullRenderer) {
    auto renderer = Renderer::CreateNull(64, 64);
    std::vector<Rgba8> pixels(4, testing::kRed);
    auto texture = renderer->CreateTexture(2, 2, pixels, "art");
    SpriteAtlas atlas("test", texture, {SpriteDefinition{"lamp", {0, 0, 2, 2}, {0.5f, 0.5f}, 1.0f, {}}});
    auto scene = std::make_shared<engine::Scene>("World");
    // A full flash makes the draw ask for a silhouette. The null renderer returns null for it, and
    // the frame must still be drawn and recorded.
    scene->CreateObject("lamp")
        ->AddComponent<SpriteRenderer>(&atlas.Get("lamp"))
        ->SetFlash(core::Color::White(), 1);
    WorldRenderer world;
    world.AddScene(scene);
    world.SetRecording(true);
    Camera camera(PixelRect{0, 0, 64, 64}, 32.0f);
    renderer->BeginFrame();
    world.Draw(*renderer, camera);
    renderer->EndFrame();
    ASSERT_EQ(world.LastFrame().size(), 1u);
    EXPECT_EQ(world.LastFrame()[0].name, "lamp");
    EXPECT_EQ(renderer->Silhouette(*texture), nullptr);
}

}  // namespace
}  // namespace corvalla::platform::render
