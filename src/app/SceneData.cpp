#include "app/SceneData.h"

#include "actors/installation/ActorsInstaller.h"
#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/installation/PathfindingTemplateInstaller.h"
#include "actors/view/views/ActorViewInstaller.h"
#include "app/InstallerOf.h"
#include "app/WorldTemplateInstaller.h"
#include "economy/ad_campaign/AdCampaignInstaller.h"
#include "economy/cash_gain/CashGainInstaller.h"
#include "economy/components/UpgradeComponentsInstaller.h"
#include "economy/idle_cash/IdleCashInstaller.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "presentation/camera/views/GameCameraViewInstaller.h"
#include "presentation/effects/views/SortingZonesInstaller.h"
#include "presentation/feedback/views/FeedbackInstaller.h"
#include "presentation/management/views/ManagementInstaller.h"
#include "presentation/rate_us/views/RateUsInstaller.h"

namespace corvalla::app {

SceneData SceneData::Default(const std::filesystem::path& dataDirectory) {
    SceneData data;
    data.game = [layoutFile = dataDirectory / "world" / "layout.json",
                 dressingFile = dataDirectory / "art" / "world" / "Dressing.json",
                 skeletonFile = dataDirectory / "art" / "skeletons" / "person.json"](platform::engine::LoadedScene& scene) {
        auto layout = actors::layout::WorldLayoutLoader::LoadFile(layoutFile);
        auto world = scene.Objects().CreateObject("World");
        std::vector<std::shared_ptr<platform::di::IInstaller>> installers;
        // The game camera's view, which may show the layout's whole world (restaurant and street).
        installers.push_back(std::make_shared<presentation::camera::views::GameCameraViewInstaller>(
            presentation::camera::WorldBox::FromMinMax({0.0f, 0.0f, 0.0f},
                                                       {layout.size.x, layout.size.y, 0.0f})));
        // The staff collection first: it makes every staff type's members while it is built, before
        // the staff spawners (ActorsInstaller) read them.
        installers.push_back(std::make_shared<InstallerOf<economy::staff::AreaStaffInstaller>>());
        // The drawn people, where the art is loaded (headless otherwise), then the actors.
        installers.push_back(std::make_shared<actors::view::views::ActorViewInstaller>(
            skeletonFile, scene.Objects().CreateObject("Actors")));
        installers.push_back(std::make_shared<actors::installation::ActorsInstaller>());
        installers.push_back(std::make_shared<InstallerOf<economy::ad_campaign::AdCampaignInstaller>>());
        // AreaManagementPanelInstaller and CashGainAnimationTemplateInstaller come here with their
        // features.
        installers.push_back(std::make_shared<InstallerOf<economy::cash_gain::CashGainInstaller>>());
        // CollectibleCashTemplateInstaller, GameTimeTemplateInstaller and HudInstaller come here
        // with their features.
        installers.push_back(std::make_shared<presentation::feedback::views::FeedbackInstaller>());
        // The idle cash (its pop-up listens before the offline timer's first value, which the game
        // scene installer's start hooks publish after these).
        installers.push_back(std::make_shared<InstallerOf<economy::idle_cash::IdleCashInstaller>>());
        // The InstantCashCharacterTemplateInstaller comes here with its feature.
        installers.push_back(std::make_shared<presentation::management::views::ManagementInstaller>(
            presentation::management::views::ManagementInstaller::OfficeButtonPosition(layout)));
        installers.push_back(
            std::make_shared<actors::pathfinding::installation::PathfindingTemplateInstaller>(layout.graph,
                                                                                              world));
        installers.push_back(std::make_shared<presentation::rate_us::views::RateUsInstaller>());
        // SmokeParticleEffectInstaller, TimeSkipTemplateInstaller and TutorialsInstaller come here
        // with their features.
        installers.push_back(
            std::make_shared<InstallerOf<presentation::effects::views::SortingZonesInstaller>>());
        installers.push_back(
            std::make_shared<InstallerOf<economy::components::UpgradeComponentsInstaller>>());
        // The drawn world: the world view, the rooms' and tables' views, the restaurant's hours and
        // door, the passing cars and the night lights.
        installers.push_back(std::make_shared<WorldTemplateInstaller>(world, layout, dressingFile));
        return installers;
    };
    return data;
}

}  // namespace corvalla::app
