/*
 * Draws skeletons through the engine's scene and world renderer into a headless 64 x 64 frame. The
 * fixture builds a two-colour atlas and a scene, AddFigure and AddSprite fill the scene, and Draw
 * renders one frame. Tests then look either at the captured pixels or at the list of drawn items
 * that the world renderer recorded for that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/skeleton/SkeletonTestSupport.h"

namespace corvalla::platform::skeleton {
namespace {

// A red 2 x 2 body at the root and, in the skin "Guest", a blue 1 x 1 hand beside it.
constexpr const char* kFigure = R"({
  "bones": [ { "name": "root" }, { "name": "hand", "parent": "root", "x": 3 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" },
             { "name": "hand", "bone": "hand", "attachment": "hand" } ],
  "skins": {
    "default": { "body": { "body": { "region": "figure/red", "width": 2, "height": 2 } } },
    "Guest": { "hand": { "hand": { "region": "figure/blue", "width": 1, "height": 1 } } } }
})";

// One world unit is four pixels of a 64 x 64 frame, world (0, 0) at its centre.
class SkeletonRendererTest : public ::testing::Test {
protected:
    SkeletonRendererTest() {
        std::vector<render::Rgba8> pixels(8 * 4, render::Rgba8{255, 0, 0, 255});
        // Recolours the right half of the 8 x 4 image. Pixels are stored row by row, so (4, 0) is
        // index 4 and (4, 1) is index 12.
        for (int y = 0; y < 4; ++y) {
            for (int x = 4; x < 8; ++x) {
                pixels[static_cast<size_t>(y * 8 + x)] = {0, 0, 255, 255};
            }
        }
        auto texture = renderer_->CreateTexture(8, 4, pixels, "figure");
        atlas_ = std::make_shared<render::SpriteAtlas>(
            "figure", texture,
            std::vector<render::SpriteDefinition>{{"figure/red", {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, {}},
                                                  {"figure/blue", {4, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, {}}});
        world_.AddScene(scene_);
        // Without recording there would be no list for the tests to read from LastFrame.
        world_.SetRecording(true);
    }

    // The skin has to be "Guest" for the hand to appear, because the default skin defines the body
    // alone. Tests that need the scene object reach it through the returned component.
    std::shared_ptr<SkeletonRenderer> AddFigure(core::Vector2 at) {
        auto instance = std::make_shared<SkeletonInstance>(testing::LoadOrFail(kFigure));
        EXPECT_TRUE(instance->SetSkin("Guest"));
        instance->Apply();
        auto object = scene_->CreateObject("figure");
        object->SetLocalPosition({at.x, at.y, 0.0f});
        return object->AddComponent<SkeletonRenderer>(instance, atlas_);
    }

    void AddSprite(const std::string& name, core::Vector2 at) {
        // Each sprite is a separate object, so it can be renamed without touching the atlas. The
        // component gets a raw pointer, so names_ must keep the sprite alive; holding it by
        // unique_ptr keeps its address fixed when the vector grows.
        names_.push_back(std::make_unique<render::Sprite>(atlas_->Get("figure/blue")));
        names_.back()->name = name;
        auto object = scene_->CreateObject(name);
        object->SetLocalPosition({at.x, at.y, 0.0f});
        object->AddComponent<render::SpriteRenderer>(names_.back().get());
    }

    // The order matters: the world is drawn between BeginFrame and EndFrame, and the frame is
    // captured once it has ended.
    render::Image Draw() {
        renderer_->BeginFrame();
        world_.Draw(*renderer_, camera_);
        renderer_->EndFrame();
        return renderer_->CaptureFrame();
    }

    std::shared_ptr<render::Renderer> renderer_ = render::Renderer::CreateHeadless(64, 64);
    // 8 is the distance in world units from the centre to the edge: 64 pixels over 16 units gives
    // 4 pixels per unit.
    render::Camera camera_{render::PixelRect{0, 0, 64, 64}, 8.0f};
    std::shared_ptr<render::SpriteAtlas> atlas_;
    std::shared_ptr<engine::Scene> scene_ = std::make_shared<engine::Scene>("World");
    render::WorldRenderer world_;
    std::vector<std::unique_ptr<render::Sprite>> names_;
};

TEST_F(SkeletonRendererTest, SortsWithSpritesAsOnePieceAndIsRecordedOnceUnderItsSkin) {
    AddSprite("behind", {0.5f, 1.0f});
    // The figure's y of 0.5 lies between the sprites' 1 and 0, and the greater y is drawn first.
    // Its hand is at x = -2 + 3 = 1 and overlaps both sprites.
    AddFigure({-2.0f, 0.5f})->SetAlpha(0.5f);
    AddSprite("in front", {0.5f, 0.0f});
    Draw();

    const auto& frame = world_.LastFrame();
    // Body and hand are two quads but count as one entry, next to the two sprites.
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].name, "behind");
    // The entry carries the name of the skin, not "figure", the name of the scene object.
    EXPECT_EQ(frame[1].name, "Guest");
    EXPECT_FLOAT_EQ(frame[1].position.x, -2.0f);
    EXPECT_FLOAT_EQ(frame[1].position.y, 0.5f);
    EXPECT_FLOAT_EQ(frame[1].alpha, 0.5f);
    EXPECT_EQ(frame[2].name, "in front");
}

TEST_F(SkeletonRendererTest, HiddenWhileDisabledOrInactive) {
    auto figure = AddFigure({0, 0});
    figure->SetEnabled(false);
    Draw();
    EXPECT_TRUE(world_.LastFrame().empty());
    // The component is enabled again first, so that the second check depends on the inactive
    // object alone.
    figure->SetEnabled(true);
    figure->GetSceneObject()->SetActive(false);
    Draw();
    EXPECT_TRUE(world_.LastFrame().empty());
}

struct FlashCase {
    core::Color color;
    float amount;
    render::Rgba8 body;
    render::Rgba8 hand;
};

// The flash mixes each slot's colour towards the flash colour by the given amount. Half green over
// the red body gives 255 / 2, rounded to 128, in both red and green; the blue hand gets the same
// in green and blue.
TEST_F(SkeletonRendererTest, FlashCoversEverySlotWithTheTintedSilhouette) {
    const FlashCase cases[] = {
        {core::Color::White(), 0.0f, {255, 0, 0, 255}, {0, 0, 255, 255}},
        {core::Color::White(), 1.0f, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {{0, 1, 0, 1}, 0.5f, {128, 128, 0, 255}, {0, 128, 128, 255}},
    };
    auto figure = AddFigure({0, 0});
    for (const FlashCase& c : cases) {
        // One figure serves all cases, since each call replaces the colour and amount set before.
        figure->SetFlash(c.color, c.amount);
        render::Image frame = Draw();
        // The body covers world -1..1 (target 28..36), the hand 2.5..3.5 (target 42..46).
        auto near = [](render::Rgba8 a, render::Rgba8 b) {
            // A difference of up to 3 per channel allows for rounding while blending; alpha is not
            // compared.
            return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
        };
        EXPECT_TRUE(near(frame.PixelAt(32, 32), c.body)) << "amount " << c.amount;
        EXPECT_TRUE(near(frame.PixelAt(44, 32), c.hand)) << "amount " << c.amount;
        // Column 39 is world x = (39 - 32) / 4 = 1.75, in the gap between body and hand, so the
        // flash must not spill outside the slots' shapes.
        EXPECT_TRUE(near(frame.PixelAt(39, 32), {0, 0, 0, 255})) << "amount " << c.amount;
        EXPECT_FLOAT_EQ(world_.LastFrame().at(0).flash, c.amount);
    }
}

}  // namespace
}  // namespace corvalla::platform::skeleton
