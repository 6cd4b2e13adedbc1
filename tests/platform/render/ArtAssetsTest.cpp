#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"

namespace corvalla::platform::render {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kArt = fs::path(CORVALLA_SOURCE_DIR) / "data" / "art";

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Json ReadJson(const fs::path& path) {
    return Json::parse(ReadText(path), nullptr, false);
}

std::vector<fs::path> AtlasFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 11 && name.substr(name.size() - 11) == ".atlas.json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, kArt).string();
}

// Every atlas of the game's art, loaded headless the way the game loads it.
class ArtAssetsTest : public ::testing::Test {
protected:
    std::shared_ptr<Renderer> renderer_ = Renderer::CreateHeadless(16, 16);
    TextureCache textures_{renderer_};

    std::set<std::string> SpriteNames(const fs::path& atlasFile) {
        std::set<std::string> names;
        const Json doc = ReadJson(atlasFile);
        for (const Json& sprite : doc["sprites"]) {
            names.insert(sprite["name"].get<std::string>());
        }
        return names;
    }
};

TEST_F(ArtAssetsTest, EveryAtlasLoadsWithItsImageAndEveryRegionInsideIt) {
    const auto files = AtlasFiles();
    ASSERT_GE(files.size(), 7u);  // rooms, street, night, furniture, people, ui, text icons
    for (const fs::path& file : files) {
        SCOPED_TRACE(Relative(file));
        const Json doc = ReadJson(file);
        ASSERT_TRUE(doc.is_object());
        ASSERT_TRUE(doc["image"].is_string());
        const fs::path image = file.parent_path() / doc["image"].get<std::string>();
        ASSERT_TRUE(fs::exists(image)) << image;

        auto atlas = SpriteAtlasLoader::Load(textures_, file.string());
        ASSERT_FALSE(textures_.IsMissingTexture(*atlas->GetTexture()));
        const int width = atlas->GetTexture()->Width();
        const int height = atlas->GetTexture()->Height();
        std::set<std::string> seen;
        for (const Json& sprite : doc["sprites"]) {
            const std::string name = sprite["name"];
            EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
            const auto& r = sprite["rect"];
            const int x = r[0], y = r[1], w = r[2], h = r[3];
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height)
                << name << " lies outside the " << width << " x " << height << " image";
        }
        EXPECT_EQ(atlas->Count(), doc["sprites"].size()) << "the loader skipped entries";
    }
}

TEST_F(ArtAssetsTest, NothingIsDrawnOutsideTheRegions) {
    // Art that spills over its cell would show as a sliver of a neighbour at a sprite's edge.
    for (const fs::path& file : AtlasFiles()) {
        SCOPED_TRACE(Relative(file));
        const Json doc = ReadJson(file);
        const fs::path imagePath = file.parent_path() / doc["image"].get<std::string>();
        SDL_Surface* surface = IMG_Load(imagePath.string().c_str());
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        const Image image = Image::FromSurface(surface);
        SDL_FreeSurface(surface);
        std::vector<bool> covered(image.Pixels().size(), false);
        for (const Json& sprite : doc["sprites"]) {
            const auto& r = sprite["rect"];
            for (int y = r[1].get<int>(); y < r[1].get<int>() + r[3].get<int>() && y < image.Height(); ++y) {
                for (int x = r[0].get<int>(); x < r[0].get<int>() + r[2].get<int>() && x < image.Width();
                     ++x) {
                    covered[static_cast<size_t>(y) * static_cast<size_t>(image.Width()) +
                            static_cast<size_t>(x)] = true;
                }
            }
        }
        int stray = 0;
        std::string first;
        for (size_t i = 0; i < covered.size(); ++i) {
            if (!covered[i] && image.Pixels()[i].a > 8) {
                if (stray++ == 0) {
                    first = std::to_string(i % static_cast<size_t>(image.Width())) + ", " +
                            std::to_string(i / static_cast<size_t>(image.Width()));
                }
            }
        }
        EXPECT_EQ(stray, 0) << "visible pixels between regions, the first at (" << first << ")";
    }
}

// The game loads PNG; each is the rasterised SVG drawn beside it, and must be remade with
// tools/art/build.py (or tools/art/rasterise.cpp) whenever the SVG changes.
TEST_F(ArtAssetsTest, EveryAtlasImageIsThePngOfItsSvgAsItStandsNow) {
    for (const fs::path& file : AtlasFiles()) {
        SCOPED_TRACE(Relative(file));
        const Json doc = ReadJson(file);
        const fs::path image = file.parent_path() / doc["image"].get<std::string>();
        ASSERT_EQ(image.extension(), ".png");
        const fs::path source = fs::path(image).replace_extension(".svg");
        ASSERT_TRUE(fs::exists(source)) << Relative(source);
        SDL_Surface* png = IMG_Load(image.string().c_str());
        SDL_Surface* svg = IMG_Load(source.string().c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        ASSERT_NE(svg, nullptr) << IMG_GetError();
        const Image loaded = Image::FromSurface(png);
        const Image drawn = Image::FromSurface(svg);
        SDL_FreeSurface(png);
        SDL_FreeSurface(svg);
        ASSERT_EQ(loaded.Width(), drawn.Width());
        ASSERT_EQ(loaded.Height(), drawn.Height());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < loaded.Pixels().size(); ++i) {
            const Rgba8 a = loaded.Pixels()[i];
            const Rgba8 b = drawn.Pixels()[i];
            differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0U) << Relative(image) << " is stale: run python3 tools/art/build.py";
    }
}

TEST_F(ArtAssetsTest, ImagesKeepToTheSvgSubsetTheRasteriserDrawsWell) {
    for (const fs::path& file : AtlasFiles()) {
        const Json doc = ReadJson(file);
        const fs::path image =
            (file.parent_path() / doc["image"].get<std::string>()).replace_extension(".svg");
        const std::string text = ReadText(image);
        for (const char* banned : {"<text", "<filter", "<image", "<use", "<clipPath", "<mask", "<style",
                                   "href=", "<pattern", "<symbol"}) {
            EXPECT_EQ(text.find(banned), std::string::npos) << Relative(image) << " uses " << banned;
        }
    }
}

TEST_F(ArtAssetsTest, PeopleAtlasHoldsEveryRegionOfThePersonSkeleton) {
    const std::set<std::string> regions = SpriteNames(kArt / "people" / "People.atlas.json");
    const Json skeleton = ReadJson(kArt / "skeletons" / "person.json");
    ASSERT_TRUE(skeleton.is_object());
    std::set<std::string> bases;
    for (const auto& [skin, slots] : skeleton["skins"].items()) {
        for (const auto& [slot, attachments] : slots.items()) {
            if (attachments.is_null()) {
                continue;
            }
            for (const auto& [name, attachment] : attachments.items()) {
                EXPECT_TRUE(regions.count(attachment["region"].get<std::string>()))
                    << skin << "/" << slot << " uses the missing region " << attachment["region"];
            }
        }
        for (const char* side : {"Front", "Back"}) {
            const std::string suffix = side;
            if (skin.size() > suffix.size() &&
                skin.compare(skin.size() - suffix.size(), suffix.size(), suffix) == 0) {
                bases.insert(skin.substr(0, skin.size() - suffix.size()));
            }
        }
    }
    for (const std::string& base : bases) {
        EXPECT_TRUE(skeleton["skins"].contains(base + "Front") && skeleton["skins"].contains(base + "Back"))
            << base;
    }
    for (const char* base :
         {"Guest1", "Guest6", "Waiter1", "Chef1", "Host1", "Cleaner1", "Manager1", "Vip1"}) {
        EXPECT_TRUE(bases.count(base)) << base;
    }
}

TEST_F(ArtAssetsTest, DressingNamesOnlySpritesTheAtlasesHave) {
    std::map<std::string, std::set<std::string>> atlases;
    for (const fs::path& file : AtlasFiles()) {
        atlases[ReadJson(file)["name"].get<std::string>()] = SpriteNames(file);
    }
    const Json dressing = ReadJson(kArt / "world" / "Dressing.json");
    ASSERT_TRUE(dressing.is_object());
    auto expect = [&](const std::string& atlas, const std::string& sprite, int looks) {
        for (int look = 1; look <= looks; ++look) {
            const std::string name = looks > 1 ? sprite + "_" + std::to_string(look) : sprite;
            EXPECT_TRUE(atlases[atlas].count(name)) << atlas << "/" << name;
        }
    };
    for (const Json& item : dressing["static"]) {
        expect(item["atlas"], item["sprite"], 1);
    }
    for (const Json& item : dressing["locked"]) {
        expect("Rooms", item["sprite"], 1);
    }
    for (const Json& item : dressing["components"]) {
        expect("Furniture", item["sprite"], item["looks"]);
    }
    for (const auto& [type, items] : dressing["tables"].items()) {
        for (const Json& item : items) {
            expect("Furniture", item["sprite"], item["looks"]);
        }
    }
    for (const Json& item : dressing["nightLights"]) {
        expect("Night", item["sprite"], 1);
    }
}

}  // namespace
}  // namespace corvalla::platform::render
