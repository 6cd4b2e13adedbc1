#include "app/SceneData.h"

#include "actors/installation/ActorsInstaller.h"
#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/installation/PathfindingTemplateInstaller.h"
#include "actors/view/views/ActorViewInstaller.h"
#include "app/InstallerOf.h"
#include "app/WorldTemplateInstaller.h"
#include "economy/ad_campaign/AdCampaignInstaller.h"
#include "economy/cash_gain/CashGainInstaller.h"
#include "economy/cash_gain/views/FloatingCashItemView.h"
#include "economy/components/UpgradeComponentsInstaller.h"
#include "economy/idle_cash/IdleCashInstaller.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "presentation/ad_campaign/views/AdCampaignPanelInstaller.h"
#include "presentation/area_management/views/AreaManagementPanelInstaller.h"
#include "presentation/camera/views/GameCameraViewInstaller.h"
#include "presentation/cheats/views/CheatSavegamesInstaller.h"
#include "presentation/collectible_cash/views/CollectibleCashTemplateInstaller.h"
#include "presentation/effects/views/SmokeParticleEffectInstaller.h"
#include "presentation/effects/views/SortingZonesInstaller.h"
#include "presentation/feedback/views/FeedbackInstaller.h"
#include "presentation/hud/views/HudInstaller.h"
#include "presentation/idle_cash/views/IdleCashPopupInstaller.h"
#include "presentation/instant_cash/views/InstantCashPanelInstaller.h"
#include "presentation/management/views/ManagementInstaller.h"
#include "presentation/rate_us/views/RateUsInstaller.h"
#include "presentation/time_skip/views/TimeSkipPanelInstaller.h"
#include "presentation/tutorials/views/TutorialsInstaller.h"

namespace corvalla::app {

SceneData SceneData::Default(const std::filesystem::path& dataDirectory) {
    SceneData data;
    data.game = [layoutFile = dataDirectory / "world" / "layout.json",
                 dressingFile = dataDirectory / "art" / "world" / "Dressing.json",
                 skeletonFile = dataDirectory / "art" / "skeletons" /
                                "person.json"](platform::engine::LoadedScene& scene) {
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
        // The HUD's boost button factory and the boost panel.
        installers.push_back(std::make_shared<presentation::ad_campaign::views::AdCampaignPanelInstaller>());
        installers.push_back(
            std::make_shared<presentation::area_management::views::AreaManagementPanelInstaller>());
        // The cash texts' animation values are a configuration asset of the project.
        installers.push_back(std::make_shared<economy::cash_gain::CashGainInstaller>(
            economy::cash_gain::views::FloatingCashItemView::Make));
        // The tip jar in the lobby.
        installers.push_back(
            std::make_shared<presentation::collectible_cash::views::CollectibleCashTemplateInstaller>());
        installers.push_back(std::make_shared<presentation::feedback::views::FeedbackInstaller>());
        installers.push_back(std::make_shared<presentation::hud::views::HudInstaller>());
        // The idle cash (its pop-up listens before the offline timer's first value, which the game
        // scene installer's start hooks publish after these).
        installers.push_back(std::make_shared<InstallerOf<economy::idle_cash::IdleCashInstaller>>());
        installers.push_back(std::make_shared<presentation::idle_cash::views::IdleCashPopupInstaller>());
        // The VIP offer drawn, with the guest's HUD bubble.
        installers.push_back(
            std::make_shared<presentation::instant_cash::views::InstantCashPanelInstaller>());
        installers.push_back(std::make_shared<presentation::management::views::ManagementInstaller>(
            presentation::management::views::ManagementInstaller::OfficeButtonPosition(layout)));
        installers.push_back(
            std::make_shared<actors::pathfinding::installation::PathfindingTemplateInstaller>(layout.graph,
                                                                                              world));
        installers.push_back(std::make_shared<presentation::rate_us::views::RateUsInstaller>());
        installers.push_back(
            std::make_shared<InstallerOf<presentation::effects::views::SmokeParticleEffectInstaller>>());
        installers.push_back(std::make_shared<presentation::tutorials::views::TutorialsInstaller>());
        installers.push_back(std::make_shared<presentation::time_skip::views::TimeSkipPanelInstaller>());
        // The cheat savegames panel's view and entries, made only when a debug build opens it.
        installers.push_back(std::make_shared<presentation::cheats::views::CheatSavegamesInstaller>());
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
