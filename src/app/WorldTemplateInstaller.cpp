/*
 * Builds the game scene's world view and registers it, with everything that attaches to it, in the
 * scene's context. The constructor loads the dressing and keeps it with the world object and
 * layout; InstallBindings then builds the world at once and binds the results as ready instances,
 * while controllers and spawners are left for the context to make. One sprite source is shared by
 * the world, the room and table views and the cars. Shared drawing services come from the parent
 * context, and area design data is looked up in the scene context only when a view asks for a
 * highest level.
 */
#include "app/WorldTemplateInstaller.h"

#include "economy/components/views/AreaViewTemplates.h"
#include "platform/core/Errors.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/components/AreaViewControllers.h"
#include "presentation/components/UpgradeableRoomController.h"
#include "world/area_data/IBathroomData.h"
#include "world/area_data/ICleaningRoomData.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/IKitchenData.h"
#include "world/area_data/ILobbyData.h"
#include "world/area_data/IPowerGenerationData.h"
#include "world/night/NightLightVisualsController.h"
#include "world/restaurant/RestaurantInstaller.h"
#include "world/street/CarSpriteResolver.h"
#include "world/street/DecorativeCarSpawner.h"
#include "world/street/views/DecorativeCarViews.h"
#include "world/views/Dressing.h"
#include "world/views/WorldTemplate.h"

namespace corvalla::app {

// What the constructor prepares and InstallBindings reads. It is defined here so that the header
// need not include the dressing's type.
struct WorldTemplateInstaller::State {
    std::shared_ptr<platform::engine::SceneObject> world;
    actors::layout::WorldLayout layout;
    world::views::Dressing dressing;
};

namespace {

// The highest level with a design row: the last look a component's sprites must show.
int MaxLevel(const world::area_data::IUpgradeableComponentsData& data, int componentId) {
    int level = 0;
    // Counts up from level 1 and stops at the first gap: rows 1, 2, 3 and 5 give 3, and no row for
    // level 1 gives 0. The bound of 10000 ends the loop even if the data answers yes to every
    // level.
    while (level < 10000 && data.HasLevel(componentId, level + 1)) {
        ++level;
    }
    return level;
}

// Picks the design data for an area, or null when the area has none or its data is not available.
// The table type matters for the dining area alone.
std::shared_ptr<world::area_data::IUpgradeableComponentsData> DataOf(platform::di::Context& context,
                                                                     world::AreaType area,
                                                                     world::dining_room::TableType table) {
    using world::AreaType;
    switch (area) {
        case AreaType::Kitchen:
            return context.TryResolve<world::area_data::IKitchenData>();
        case AreaType::Lobby:
            return context.TryResolve<world::area_data::ILobbyData>();
        case AreaType::Bathroom:
            return context.TryResolve<world::area_data::IBathroomData>();
        case AreaType::Cleaning:
            return context.TryResolve<world::area_data::ICleaningRoomData>();
        case AreaType::Power:
            return context.TryResolve<world::area_data::IPowerGenerationData>();
        case AreaType::Dining: {
            // Dining data is held per table type, so the lookup takes a second step, made only
            // once the dining data itself is found.
            auto dining = context.TryResolve<world::area_data::IDiningRoomData>();
            return dining ? dining->GetDataForTable(table) : nullptr;
        }
        default:
            return nullptr;
    }
}

}  // namespace

// The dressing file is loaded in the initialiser list, before the null check in the body, so an
// unreadable file is reported ahead of a missing world object.
WorldTemplateInstaller::WorldTemplateInstaller(std::shared_ptr<platform::engine::SceneObject> world,
                                               actors::layout::WorldLayout layout,
                                               const std::filesystem::path& dressingFile)
    : state_(std::make_shared<State>(
          State{std::move(world), std::move(layout), world::views::Dressing::LoadFile(dressingFile)})) {
    if (!state_->world) {
        throw platform::core::ArgumentNullError("world");
    }
}

void WorldTemplateInstaller::InstallBindings(platform::di::Context& context) {
    // Project services are looked up in the parent; a context without one serves as its own
    // project context.
    platform::di::Context& project = context.Parent() ? *context.Parent() : context;
    // The registry is optional and may be null here, while the tween runner and highlight settings
    // below are fetched with Resolve as required.
    auto sprites = std::make_shared<world::views::WorldSprites>(
        project.TryResolve<platform::render::SpriteAtlasRegistry>());
    auto tweens = project.Resolve<platform::tween::TweenRunner>();
    auto highlight = project.Resolve<economy::components::ComponentHighlightVisualConfig>();

    // 1 The world view, from a new instance of the world template.
    auto world =
        world::views::WorldTemplate::Build(*state_->world, state_->dressing, state_->layout, sprites);
    // The same object answers for all three interfaces, so anchors, door and lanes belong to one
    // built world.
    context
        .Bind<world::rooms::IWorldAreaAnchors, world::restaurant::IEntranceDoorView,
              world::street::IStreetLanes>()
        .FromInstance(world.worldView);
    // The areas' anchors, for views that stand in an area (the lobby's tip jar).
    context.Bind<world::views::WorldView>().FromInstance(world.worldView);
    // The room and table view templates, and what attaches to them.
    std::weak_ptr<platform::di::Context> weakContext = context.shared_from_this();
    // The callback holds the context weakly because the context is about to hold these views; a
    // strong pointer would close an ownership cycle. Taking that weak pointer requires the context
    // to be owned by a shared_ptr already.
    auto areaViews = std::make_shared<economy::components::views::AreaViewTemplates>(
        state_->world, state_->dressing, state_->layout, sprites, tweens, highlight,
        [weakContext](world::AreaType area, world::dining_room::TableType table, int componentId) {
            // Runs when a view asks, not during installation, so the area data may be bound after
            // this installer. If the context has gone or the area has no data, the answer is level
            // 1.
            auto scope = weakContext.lock();
            auto data = scope ? DataOf(*scope, area, table) : nullptr;
            return data ? MaxLevel(*data, componentId) : 1;
        });
    // One object makes both room and table views, so both kinds share its sprites, tweens and
    // highlight settings.
    context.Bind<world::rooms::IRoomViewFactory, world::dining_room::ITableViewFactory>().FromInstance(
        areaViews);
    context.BindFactory<presentation::components::UpgradeableRoomController::Factory>();
    context.Bind<world::rooms::IAreaViewControllers>()
        .To<presentation::components::AreaViewControllers>()
        .AsSingle();
    // 2-3 The restaurant's hours and its door.
    context.Install<world::restaurant::RestaurantInstaller>();
    // 4-7 The passing cars.
    context.BindFactory<world::street::DecorativeCarController::Factory>();
    context.BindFactory<world::street::DecorativeCarModel::Factory>();
    // Cars are drawn under their own child of the world object and receive the same night lights
    // object that is bound below for the controller.
    context.Bind<world::street::IDecorativeCarViewFactory>().FromInstance(
        std::make_shared<world::street::views::DecorativeCarViews>(state_->world->CreateChild("Cars"),
                                                                   sprites, world.nightLights));
    context.Bind<world::street::CarSpriteResolver>().AsSingle().NonLazy();
    // Bound under its own type as well as its interfaces, and non-lazy so that cars do not depend
    // on another class asking for the spawner.
    context.BindInterfacesAndSelfTo<world::street::DecorativeCarSpawner>().AsSingle().NonLazy();
    // The night lights of the world template.
    context.Bind<world::night::INightLightsView>().FromInstance(world.nightLights);
    // Takes effect without being requested; its lights view is the instance bound just above.
    context.BindInterfacesAndSelfTo<world::night::NightLightVisualsController>().AsSingle().NonLazy();
}

}  // namespace corvalla::app
