/*
 * Checks how sprite sheets are read from JSON, looked up by name and drawn, and what is left when
 * a file or its image cannot be used. The loader turns a description into an atlas and fetches the
 * art through the fixture's texture cache; a registry then finds sprites by sheet and name. Load
 * and Parse report bad input by what they return, an empty atlas or placeholder art, whereas
 * asking an atlas for an unknown name with Get throws. The last test reads the game's own sheet
 * instead of test data.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/TextureCache.h"

namespace corvalla::platform::render {
namespace {

using testing::ColorNear;
using testing::DataPath;

class SpriteAtlasTest : public testing::HeadlessScene {
protected:
    // The base class is built first, so renderer_ is ready when the cache takes it.
    TextureCache textures_{renderer_};
};

TEST_F(SpriteAtlasTest, LoadsSvgArtWithDefaultsAndPerSpriteValues) {
    auto atlas = SpriteAtlasLoader::Load(textures_, DataPath("test_sheet.atlas.json"));
    EXPECT_EQ(atlas->Name(), "TestSheet");
    // The duplicate, the region outside the image and the nameless entry are skipped.
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"Red", "Green", "Blue", "BadValues"}));

    const Sprite& red = atlas->Get("Red");
    EXPECT_EQ(red.region, (PixelRect{0, 0, 32, 32}));
    EXPECT_EQ(red.pivot, (core::Vector2{0.5f, 0.0f}));
    // The region is 32 pixels wide and the default is 32 pixels per unit, which makes one world
    // unit.
    EXPECT_EQ(red.Size(), (core::Vector2{1.0f, 1.0f}));

    const Sprite& green = atlas->Get("Green");
    EXPECT_EQ(green.pivot, (core::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(green.Size(), (core::Vector2{2.0f, 1.0f}));
    // The texture coordinates are fractions of the whole image: the region starts halfway across
    // it and ends halfway along its height.
    EXPECT_FLOAT_EQ(green.uv.u0, 0.5f);
    EXPECT_FLOAT_EQ(green.uv.v1, 0.5f);

    EXPECT_EQ(atlas->Get("Blue").border.top, 4);
    const Sprite& bad = atlas->Get("BadValues");  // bad values fall back to the atlas defaults
    EXPECT_EQ(bad.pivot, (core::Vector2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(bad.pixelsPerUnit, 32.0f);
}

TEST_F(SpriteAtlasTest, SpritesOfTheSheetDrawTheirOwnRegion) {
    auto atlas = SpriteAtlasLoader::Load(textures_, DataPath("test_sheet.atlas.json"));
    DrawList list;
    // Blue: 32 x 16 px at 32 px per unit = 1 x 0.5 units; scaled up to 16 x 8 world units.
    SpriteDraw blue = testing::Place(atlas->Get("Blue"), {-20, 0});
    blue.scale = {16, 16};
    // Green's pivot is its lower left corner and its size 2 x 1 units, so at scale 4 it covers x 4
    // to 12 and y 0 to 4, and the sample at (8, 3.5) is just inside its top edge.
    SpriteDraw green = testing::Place(atlas->Get("Green"), {4, 0});
    green.scale = {4, 4};
    list.AddSprite(blue);
    list.AddSprite(green);
    renderer_->BeginFrame();
    list.Submit(*renderer_, camera_);
    renderer_->EndFrame();
    Image frame = Frame();
    // One world unit is one pixel and the origin is the middle of the frame, with y up in the
    // world and down in the image: 32 - 20 = 12 and 32 - 3.5 = 28.5, in pixel row 28.
    EXPECT_TRUE(ColorNear(frame.PixelAt(12, 28), testing::kBlue));   // world (-20, 3.5)
    EXPECT_TRUE(ColorNear(frame.PixelAt(40, 28), testing::kGreen));  // world (8, 3.5)
}

TEST_F(SpriteAtlasTest, MissingSpriteNameIsAClearError) {
    auto atlas = SpriteAtlasLoader::Load(textures_, DataPath("test_sheet.atlas.json"));
    EXPECT_EQ(atlas->Find("Purple"), nullptr);
    // Caught by hand because the message matters too: it has to name both the missing sprite and
    // the atlas that was searched.
    try {
        atlas->Get("Purple");
        FAIL() << "expected an error";
    } catch (const core::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Purple\""), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("\"TestSheet\""), std::string::npos);
    }
}

TEST_F(SpriteAtlasTest, BrokenFilesGiveEmptyOrPlaceholderAtlases) {
    // With no file to take a name from, the atlas is named after the file, less its .atlas.json
    // ending.
    auto missingFile = SpriteAtlasLoader::Load(textures_, DataPath("nothing_here.atlas.json"));
    EXPECT_EQ(missingFile->Name(), "nothing_here");
    EXPECT_EQ(missingFile->Count(), 0u);

    // The JSON breaks off before any value, so the name passed in as the last argument is used.
    auto notJson = SpriteAtlasLoader::Parse(textures_, "{ \"image\": ", "", "Broken");
    EXPECT_EQ(notJson->Name(), "Broken");
    EXPECT_EQ(notJson->Count(), 0u);

    // Missing art keeps the sprites at their authored size, drawn as the placeholder.
    auto missingImage = SpriteAtlasLoader::Load(textures_, DataPath("missing_image.atlas.json"));
    EXPECT_EQ(missingImage->Name(), "missing_image");
    const Sprite& ghost = missingImage->Get("Ghost");
    EXPECT_TRUE(textures_.IsMissingTexture(*ghost.texture));
    // The size can't come from the image here; it follows from the region and pixels per unit in
    // the description, so a layout keeps its shape without the art.
    EXPECT_EQ(ghost.Size(), (core::Vector2{2.0f, 4.0f}));
}

TEST_F(SpriteAtlasTest, TextureCacheSharesLoadedFilesAndRegistryFindsSpritesBySheet) {
    auto first = textures_.Load(DataPath("test_sheet.svg"));
    auto second = textures_.Load(DataPath("test_sheet.svg"));
    // Compares the pointers: the second load must hand out the same texture, not an equal one.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Width(), 64);
    // TryLoad answers a missing file with null, so a caller can tell it from the placeholder.
    EXPECT_EQ(textures_.TryLoad(DataPath("no_such_file.png")), nullptr);

    SpriteAtlasRegistry registry;
    registry.Add(SpriteAtlasLoader::Load(textures_, DataPath("test_sheet.atlas.json")));
    EXPECT_NE(registry.FindSprite("TestSheet", "Red"), nullptr);
    EXPECT_EQ(registry.FindSprite("TestSheet", "Nope"), nullptr);
    EXPECT_EQ(registry.FindSprite("OtherSheet", "Red"), nullptr);
}

TEST_F(SpriteAtlasTest, TheGamesInlineSheetHasEveryIconTheTextsUse) {
    auto atlas = SpriteAtlasLoader::Load(
        textures_, std::string(CORVALLA_SOURCE_DIR) + "/data/art/ui/InLineSpriteSheet.atlas.json");
    EXPECT_EQ(atlas->Name(), "InLineSpriteSheet");
    EXPECT_FALSE(textures_.IsMissingTexture(*atlas->GetTexture()));
    for (const char* name :
         {"Cash",        "Check",        "Upgrade", "Attention",    "AttentionRound", "BoothCosts",
          "Gem",         "Clock",        "Booth",   "LobbyCosts",   "KitchenCosts",   "BarCosts",
          "WaiterCosts", "AdBoost",      "Parking", "ParkingCosts", "CleaningCosts",  "PowerConsumption",
          "OpensAtSun",  "ClosesAtMoon", "Customer"}) {
        EXPECT_TRUE(atlas->Contains(name)) << name;
    }
    // The list above has 21 names, so the count also shows that the sheet holds no others. A new
    // icon needs both the list and this number changed.
    EXPECT_EQ(atlas->Count(), 21u);
}

}  // namespace
}  // namespace corvalla::platform::render
