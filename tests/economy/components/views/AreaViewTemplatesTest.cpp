/*
 * Room and table views are created from the project's own data files and inspected through their
 * scene objects and sprite renderers, with no window. Atlases, layout and dressing feed the world
 * template, and the world has to exist before a view can be placed under an area anchor or at a
 * table location. The tests then change levels, locks, dirt and highlights, and read back which
 * sprites and objects are shown. Animation advances only when a test updates the shared tween
 * runner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/layout/WorldLayoutLoader.h"
#include "economy/components/views/AreaViewTemplates.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "world/views/WorldTemplate.h"

namespace corvalla::economy::components::views {
namespace {

// The source directory comes from a macro that the build has to define; without it this line
// doesn't compile.
const std::string kData = std::string(CORVALLA_SOURCE_DIR) + "/data";

// The shipped world built headless with the world's atlases: every component reaches level 8.
class AreaViewTemplatesTest : public ::testing::Test {
protected:
    AreaViewTemplatesTest() {
        auto atlases = std::make_shared<platform::render::SpriteAtlasRegistry>();
        // All four atlases go into one registry and share one texture cache, so a sprite is looked
        // up by its name alone, whichever atlas holds it.
        for (const char* atlas : {"Rooms", "Street", "Furniture", "Night"}) {
            atlases->Add(platform::render::SpriteAtlasLoader::Load(
                textures_, kData + "/art/world/" + atlas + ".atlas.json"));
        }
        sprites_ = std::make_shared<world::views::WorldSprites>(atlases);
        // The layout is kept as a member because the world, the templates and the table
        // expectations all read it.
        layout_ = actors::layout::WorldLayoutLoader::LoadFile(kData + "/world/layout.json");
        dressing_ = world::views::Dressing::LoadFile(kData + "/art/world/Dressing.json");
        root_ = scene_.CreateObject("World");
        world_ = world::views::WorldTemplate::Build(*root_, dressing_, layout_, sprites_);
        // Of the two highlight colours, the first is for owned components and the second for those
        // not bought yet. The last argument answers 8 as the top level for every area, table type
        // and component, which makes level 9 the first one refused below.
        templates_ = std::make_shared<AreaViewTemplates>(
            root_, dressing_, layout_, sprites_, tweens_,
            std::make_shared<ComponentHighlightVisualConfig>(0.6f, 0.5f, platform::core::Color{1, 1, 0, 1},
                                                             platform::core::Color{0, 1, 1, 1}),
            [](world::AreaType, world::dining_room::TableType, int) { return 8; });
    }

    // The view is cast down to the drawn type because the tests need its scene objects and
    // component items. It is placed under its anchor before it is returned, so world positions
    // read from it are already final.
    std::shared_ptr<UpgradeableRoomView> Room(world::AreaType area) {
        auto view = std::dynamic_pointer_cast<UpgradeableRoomView>(templates_->CreateRoomView(area));
        world_.worldView->PlaceUnderAreaAnchor(*view, area);
        return view;
    }

    // Lists one entry per sprite of a component. The enabled check comes first, so a switched-off
    // renderer that still holds a sprite counts as "hidden"; "none" means a renderer that is on
    // but has no sprite.
    static std::vector<std::string> Looks(const UpgradeableRoomView& view, int componentId) {
        std::vector<std::string> looks;
        for (const auto& sprite : view.GetComponentItem(componentId).views) {
            const auto& renderer = sprite->Renderer();
            looks.push_back(!renderer.IsEnabled()  ? "hidden"
                            : renderer.GetSprite() ? renderer.GetSprite()->name
                                                   : "none");
        }
        return looks;
    }

    std::shared_ptr<platform::render::Renderer> renderer_ =
        platform::render::Renderer::CreateHeadless(16, 16);
    // Must stay below the renderer, which it takes at construction; members are destroyed in
    // reverse, so the cache also goes before the fixture's hold on the renderer.
    platform::render::TextureCache textures_{renderer_};
    std::shared_ptr<world::views::WorldSprites> sprites_;
    actors::layout::WorldLayout layout_;
    world::views::Dressing dressing_;
    platform::engine::Scene scene_{"Game"};
    std::shared_ptr<platform::engine::SceneObject> root_;
    world::views::WorldTemplate world_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_ = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<AreaViewTemplates> templates_;
};

TEST_F(AreaViewTemplatesTest, EveryComponentSpriteShowsTheLookOfItsLevel) {
    auto kitchen = Room(world::AreaType::Kitchen);
    struct Case {
        int level;
        std::string look;  // every oven alike
    };
    // One view runs through all cases, so each starts from the look the last one left. The final
    // step from 8 down to 2 checks that a lower level replaces a higher look, and levels 1 and 2
    // share one sprite.
    for (const auto& c : std::vector<Case>{{0, "hidden"},
                                           {1, "kitchen/oven_1"},
                                           {3, "kitchen/oven_2"},
                                           {8, "kitchen/oven_4"},
                                           {2, "kitchen/oven_1"}}) {
        kitchen->UpdateComponent(1, c.level);
        // Component 1 is drawn as five sprites, and all five must change together.
        EXPECT_EQ(Looks(*kitchen, 1), std::vector<std::string>(5, c.look)) << c.level;
    }
    // Level 9 is one above the top level, and 42 is an id this room doesn't have. Both are refused
    // rather than clamped or ignored.
    EXPECT_THROW(kitchen->UpdateComponent(1, 9), platform::core::InvalidOperationError);
    EXPECT_THROW(kitchen->UpdateComponent(42, 1), platform::core::InvalidOperationError);

    // Placed under its anchor, the sprites stand where the dressing puts them.
    const auto centre = kitchen->GetFocusPointForComponent(1);
    EXPECT_NEAR(centre.x, 5.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 16.8f, 1e-4f);
    // The first oven stands 1.8 to the left of the focus point at 5.0, so the two queries can't be
    // mixed up unnoticed. These literals follow the data files and have to change with them.
    EXPECT_NEAR(kitchen->GetPositionOfFirstItemForComponent(1).x, 3.2f, 1e-4f);
}

TEST_F(AreaViewTemplatesTest, ALockedAreaShowsItsLockedLookInsteadOfItsComponents) {
    auto lobby = Room(world::AreaType::Lobby);
    auto table = templates_->CreateTableView(world::dining_room::TableType::Small);
    // This is the first small table placed, so it takes the first small location, which the
    // position check further down relies on.
    world_.worldView->PlaceAtNextTableLocation(table->UpgradeableRoomView(),
                                               world::dining_room::TableType::Small);
    // The cast gives both entries the same interface pointer type, which the braced list needs to
    // deduce its element type.
    for (auto* view :
         {static_cast<world::rooms::IUpgradeableRoomView*>(lobby.get()), &table->UpgradeableRoomView()}) {
        auto& drawn = dynamic_cast<UpgradeableRoomView&>(*view);
        // Goes back to locked at the end, so both directions are covered and the table is still
        // locked when its locked look is read below.
        for (bool unlocked : {false, true, false}) {
            drawn.SetIsUnlocked(unlocked);
            EXPECT_EQ(drawn.Root()->Find("Locked")->ActiveSelf(), !unlocked);
            EXPECT_EQ(drawn.Root()->Find("Unlocked")->ActiveSelf(), unlocked);
        }
        // The open-panel button waits hidden for its controller; its taps come out of OnOpen.
        const auto& button = drawn.OpenAreaManagementPanelView();
        // A missing button ends the test here, before the lines below dereference it.
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
        button->Show(true);
        EXPECT_TRUE(button->GetSceneObject()->ActiveSelf());
        // Declared before the subscription whose callback refers to it, so the counter outlives
        // the callback in each pass.
        int taps = 0;
        auto subscription = button->OnOpen().Subscribe([&](platform::rx::Unit) { ++taps; });
        button->Tap();
        EXPECT_EQ(taps, 1);
    }
    // The table's locked look is its dashed spot, where the layout's first small table stands.
    auto spot =
        dynamic_cast<UpgradeableRoomView&>(table->UpgradeableRoomView()).Root()->Find("Locked")->Child(0);
    EXPECT_EQ(spot->GetComponent<platform::render::SpriteRenderer>()->GetSprite()->name,
              "dining/tableSpotLockedSmall");
    const auto at = spot->WorldPosition();
    // The expected position comes from the layout itself, so moving the table in the data doesn't
    // break this. It does require the layout's first table to be a small one.
    EXPECT_NEAR(at.x, layout_.tables.front().position.x, 1e-4f);
    EXPECT_NEAR(at.y, layout_.tables.front().position.y, 1e-4f);

    // The mess shows exactly while the table is dirty, over its top and in front of its tableware.
    auto mess = dynamic_cast<UpgradeableRoomView&>(table->UpgradeableRoomView()).Root()->Find("Dirty");
    EXPECT_FALSE(mess->ActiveSelf());
    // The table is still locked from the loop's last pass, and the mess is switched on all the
    // same: its own flag follows the dirty state.
    table->SetIsDirty(true);
    EXPECT_TRUE(mess->ActiveSelf());
    const auto& messRenderer = *mess->GetComponent<platform::render::SpriteRenderer>();
    EXPECT_EQ(messRenderer.GetSprite()->name, "dining/messSmall");
    // A smaller sorting value is drawn further in front. The mess has to lie more than 0.05 below
    // the table's own y, and the value must be set, since it is dereferenced.
    EXPECT_LT(*messRenderer.SortingY(), layout_.tables.front().position.y - 0.05f);
    table->SetIsDirty(false);
    EXPECT_FALSE(mess->ActiveSelf());
}

TEST_F(AreaViewTemplatesTest, AHighlightFlashesThePreviewOfANewComponentUntilItStops) {
    auto power = Room(world::AreaType::Power);
    // The arguments are the component id, its current level and the level on offer. At current
    // level 0 there is no look of its own, so the offered one is shown.
    power->Highlight(2, 0, 1);  // not bought yet: look 1 as a preview, in the not-owned colour
    EXPECT_EQ(Looks(*power, 2), std::vector<std::string>{"power/generatorSmall_1"});
    const auto& renderer = power->GetComponentItem(2).views[0]->Renderer();
    // The pulse rises and falls, so the amount after the last frame may be low again. The highest
    // value over ten steps of 0.05 s, half a second in all, is what shows that it flashed.
    float peak = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        tweens_->Update(0.05f);
        peak = std::max(peak, renderer.FlashAmount());
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_EQ(renderer.FlashColor(), (platform::core::Color{0, 1, 1, 1}));

    power->StopHighlight(2, 0);
    // The level passed to the stop call is 0, so the preview disappears again instead of staying
    // as if it were bought.
    EXPECT_EQ(Looks(*power, 2), std::vector<std::string>{"hidden"});
    EXPECT_FLOAT_EQ(renderer.FlashAmount(), 0.0f);
    // Clearing the amount once isn't enough: a pulse still in the tween runner would raise it
    // again during this update.
    tweens_->Update(0.2f);
    EXPECT_FLOAT_EQ(renderer.FlashAmount(), 0.0f);
    EXPECT_FALSE(power->GetComponentItem(2).views[0]->IsFlashing());

    power->Highlight(2, 3, 4);  // owned: its own level, in the owned colour, the same pulse again
    // Level 3 is drawn with look 2, so the current level was used and not the offered level 4.
    EXPECT_EQ(Looks(*power, 2), std::vector<std::string>{"power/generatorSmall_2"});
    EXPECT_TRUE(power->GetComponentItem(2).views[0]->IsFlashing());
    tweens_->Update(0.2f);
    // The same renderer flashed in the other colour before, so this also shows that the second
    // highlight replaced it.
    EXPECT_EQ(renderer.FlashColor(), (platform::core::Color{1, 1, 0, 1}));
}

}  // namespace
}  // namespace corvalla::economy::components::views
