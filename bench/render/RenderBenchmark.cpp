// A headless frame at the game's default window size (540 x 960, portrait): 200 sprites of
// several textures, sorted and drawn through the draw list, plus 50 rich-text labels with colours
// and inline sprites. Every frame benchmark draws one warm-up frame (textures uploaded, glyphs
// rendered) before it measures. The same frame on the null renderer shows what the views' own
// work costs once nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ParticleRandom.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/RichTextBlock.h"
#include "platform/render/text/TextRenderer.h"

namespace {

using namespace corvalla::platform;
using namespace corvalla::platform::render;

// Times drawing and text layout on a synthetic scene that is built once per benchmark and redrawn
// unchanged. Scene creates small atlases, fills a fixed list of sprites and lays out labels in its
// constructor, in that order because sprites look up the atlases and labels need the layouter.
// DrawFrame() then refills the draw list and submits it, draws the labels after it, or does just
// one of the two, which lets the benchmarks separate the costs. The last benchmark draws nothing
// and changes a label's text instead.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Lays the sprites side by side in one texture, a single row of 64-pixel cells in the order of
// spriteNames. Three names give a texture of 192 x 64.
std::shared_ptr<SpriteAtlas> MakeAtlas(Renderer& renderer, const std::string& name, Rgba8 color,
                                       const std::vector<std::string>& spriteNames) {
    const int cell = 64;
    const int width = cell * static_cast<int>(spriteNames.size());
    std::vector<Rgba8> pixels(static_cast<size_t>(width * cell), color);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each cell gets a transparent border four pixels wide: columns 0 to 3 and 60 to 63,
            // and the same rows. This leaves a 56 x 56 block of colour, so neighbouring sprites do
            // not touch.
            bool edge = (x % cell) < 4 || (x % cell) >= cell - 4 || y < 4 || y >= cell - 4;
            pixels[static_cast<size_t>(y * width + x)] = edge ? Rgba8{0, 0, 0, 0} : color;
        }
    }
    auto texture = renderer.CreateTexture(width, cell, pixels, name);
    std::vector<SpriteDefinition> definitions;
    for (size_t i = 0; i < spriteNames.size(); ++i) {
        // The rectangle starts at the sprite's index times the cell size, so the third sprite
        // begins at x = 128. It has to match the layout of the pixels above.
        definitions.push_back(
            {spriteNames[i], {static_cast<int>(i) * cell, 0, cell, cell}, {0.5f, 0.0f}, 64.0f, {}});
    }
    return std::make_shared<SpriteAtlas>(name, texture, definitions);
}

class Scene {
public:
    explicit Scene(std::shared_ptr<Renderer> renderer = Renderer::CreateHeadless(kWidth, kHeight))
        : renderer_(std::move(renderer)) {
        // The order of these pushes matters, because BuildSprites() picks an atlas by its position
        // in atlases_: Furniture is 0, People 1 and Props 2.
        atlases_.push_back(
            MakeAtlas(*renderer_, "Furniture", {180, 120, 60, 255}, {"Table", "Chair", "Counter"}));
        atlases_.push_back(
            MakeAtlas(*renderer_, "People", {230, 190, 160, 255}, {"Guest", "Waiter", "Chef"}));
        atlases_.push_back(MakeAtlas(*renderer_, "Props", {90, 160, 220, 255}, {"Plate", "Plant"}));
        auto inline_ = MakeAtlas(*renderer_, text::kInlineSpriteSheetName, {255, 204, 0, 255},
                                 {"Cash", "Clock", "PowerConsumption", "Customer"});
        // The sheet is registered before the layouter and the labels are made, so that sprite tags
        // in the texts can find their names.
        registry_->Add(inline_);
        atlases_.push_back(inline_);
        layouter_ = std::make_shared<text::TextLayouter>(fonts_, registry_);
        BuildSprites();
        BuildLabels();
    }

    void DrawFrame(bool sprites, bool labels) {
        renderer_->BeginFrame();
        if (sprites) {
            // The list is kept between frames, so without clearing it each frame would add another
            // 200 sprites to the previous ones. Refilling it keeps the cost of adding and sorting
            // inside every measured frame.
            list_.Clear();
            for (const SpriteDraw& draw : sprites_) {
                list_.AddSprite(draw);
            }
            list_.AddOverlay({0.85f, 0.8f, 1.0f, 1.0f}, BlendMode::Multiply, {100, 0, 0});
            list_.Submit(*renderer_, camera_);
        }
        if (labels) {
            // labels_ and labelPositions_ run in parallel, and BuildLabels() adds to both in the
            // same step.
            for (size_t i = 0; i < labels_.size(); ++i) {
                labels_[i].Draw(text_, labelPositions_[i]);
            }
        }
        renderer_->EndFrame();
    }

    // Gives write access to a label, and index must be below the 50 that are built.
    text::RichTextBlock& Label(size_t index) { return labels_[index]; }

private:
    void BuildSprites() {
        // The fixed seed gives every benchmark and every run the same scene, so their times can be
        // compared.
        ParticleRandom random(2024);
        const char* names[] = {"Table", "Chair", "Counter", "Guest", "Waiter", "Chef", "Plate", "Plant"};
        for (int i = 0; i < 200; ++i) {
            const char* name = names[i % 8];
            // Integer division maps name 0 to 2 to the first atlas, 3 to 5 to the second, and 6
            // and 7 to the third. For i = 12 the name is "Waiter" (4) and the atlas is 4 / 3 = 1,
            // People. Reordering names or atlases breaks this match.
            const SpriteAtlas& atlas = *atlases_[static_cast<size_t>((i % 8) / 3)];
            SpriteDraw draw;
            draw.sprite = atlas.Find(name);
            draw.position = {random.Range(-3.0f, 3.0f), random.Range(-5.5f, 5.5f)};
            draw.scale = {random.Range(0.8f, 2.0f), random.Range(0.8f, 2.0f)};
            // A random number is drawn just for every tenth sprite, 20 in all. Adding or removing
            // a draw shifts the values of all sprites after it.
            draw.rotation = i % 10 == 0 ? random.Range(-30.0f, 30.0f) : 0.0f;
            draw.flipX = i % 3 == 0;
            draw.tint = {1.0f, 1.0f, 1.0f, i % 7 == 0 ? 0.6f : 1.0f};
            // The differing periods of layer, order and blend mix the sort keys, so the sprites
            // are not added in sorted order.
            draw.sortingLayer = i % 4 == 0 ? 1 : 0;
            draw.order = i % 5;
            draw.blend = i % 25 == 0 ? BlendMode::Additive : BlendMode::Alpha;
            sprites_.push_back(draw);
        }
    }

    void BuildLabels() {
        const char* texts[] = {
            "<sprite=\"InLineSpriteSheet\" name=\"Cash\">12,345",
            "Salary: <sprite name=\"Cash\">250",
            "<color=#20C944><sprite name=\"Cash\">+1,250 Earned</color>",
            "Let's <color=#4A86E8>hire</color> a <color=#4A86E8>chef</color> for the "
            "<color=#4A86E8>kitchen</color>!",
            "<sprite name=\"Clock\"> 01:05 PM",
            "Needs: <sprite name=\"PowerConsumption\">12",
            "<nobr>You were unable to pay some salaries.</nobr>",
            "Attends to: <sprite name=\"Customer\">4",
            "<size=32><b>Level 3</b></size>",
            "<link=\"privacy\"><color=blue><u>Privacy Policy</color></u></link>",
        };
        for (int i = 0; i < 50; ++i) {
            text::TextLayoutSettings settings;
            // The ten texts repeat every ten labels, an even period, so each text keeps one font
            // size: even entries get 24 and odd ones 28.
            settings.fontSize = i % 2 == 0 ? 24.0f : 28.0f;
            settings.width = 260.0f;
            settings.horizontal =
                i % 3 == 0 ? text::HorizontalAlignment::Center : text::HorizontalAlignment::Left;
            text::RichTextBlock label(layouter_);
            label.SetSettings(settings);
            label.SetText(texts[i % 10]);
            labels_.push_back(std::move(label));
            // Two columns, 270 apart, with 38 between rows. Label 7 lands at (270, 114) and label
            // 49 at (270, 912), so all start inside the 540 x 960 window, and a width of 260
            // leaves a gap between columns.
            labelPositions_.push_back({static_cast<float>((i % 2) * 270), static_cast<float>((i / 2) * 38)});
        }
    }

    // Must stay declared before text_, whose initialiser reads renderer_ and fonts_.
    std::shared_ptr<Renderer> renderer_;
    Camera camera_{{0, 0, kWidth, kHeight}, 6.0f};
    std::shared_ptr<text::FontLibrary> fonts_ = std::make_shared<text::FontLibrary>();
    std::shared_ptr<SpriteAtlasRegistry> registry_ = std::make_shared<SpriteAtlasRegistry>();
    std::shared_ptr<text::TextLayouter> layouter_;
    text::TextRenderer text_{renderer_, fonts_};
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
    std::vector<SpriteDraw> sprites_;
    std::vector<text::RichTextBlock> labels_;
    std::vector<core::Vector2> labelPositions_;
    DrawList list_;
};

void BM_Frame200SpritesAnd50Labels(benchmark::State& state) {
    Scene scene;
    scene.DrawFrame(true, true);  // warm-up: glyphs rendered once, outside the measurement
    for (auto _ : state) {
        scene.DrawFrame(true, true);
    }
}
BENCHMARK(BM_Frame200SpritesAnd50Labels)->Unit(benchmark::kMillisecond);

void BM_Frame200SpritesAnd50LabelsOnTheNullRenderer(benchmark::State& state) {
    // The scene is identical to the one above except for the renderer, so the difference between
    // the two times is the cost of real drawing.
    Scene scene(Renderer::CreateNull(kWidth, kHeight));
    scene.DrawFrame(true, true);  // warm-up
    for (auto _ : state) {
        scene.DrawFrame(true, true);
    }
}
BENCHMARK(BM_Frame200SpritesAnd50LabelsOnTheNullRenderer)->Unit(benchmark::kMillisecond);

void BM_Frame200Sprites(benchmark::State& state) {
    Scene scene;
    // The labels are still built by the constructor, but no frame here draws them.
    scene.DrawFrame(true, false);  // warm-up
    for (auto _ : state) {
        scene.DrawFrame(true, false);
    }
}
BENCHMARK(BM_Frame200Sprites)->Unit(benchmark::kMillisecond);

void BM_Frame50Labels(benchmark::State& state) {
    Scene scene;
    scene.DrawFrame(false, true);  // warm-up
    for (auto _ : state) {
        scene.DrawFrame(false, true);
    }
}
BENCHMARK(BM_Frame50Labels)->Unit(benchmark::kMillisecond);

// A cash counter changing every frame: parse and lay out one label again.
void BM_RelayoutOneLabel(benchmark::State& state) {
    Scene scene;
    int cash = 1000;
    for (auto _ : state) {
        // The number rises before use, so the first text shows 1001 and no iteration sets the text
        // it had before. An unchanged text could hide the cost of a new layout.
        scene.Label(0).SetText("<sprite name=\"Cash\">" + std::to_string(++cash));
        // Reading the number of runs asks for the finished layout, and marking it as used keeps
        // the work from being dropped. No frame is drawn.
        benchmark::DoNotOptimize(scene.Label(0).Layout().Runs().size());
    }
}
BENCHMARK(BM_RelayoutOneLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
