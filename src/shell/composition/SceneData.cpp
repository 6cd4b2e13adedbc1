#include "shell/composition/SceneData.h"

#include "actors/layout/WorldLayoutLoader.h"
#include "actors/pathfinding/installation/PathfindingTemplateInstaller.h"

namespace corvalla::shell::composition {

SceneData SceneData::Default(const std::filesystem::path& dataDirectory) {
    SceneData data;
    data.game = [layoutFile = dataDirectory / "world" / "layout.json"](platform::engine::LoadedScene& scene) {
        auto layout = actors::layout::WorldLayoutLoader::LoadFile(layoutFile);
        auto world = scene.Objects().CreateObject("World");
        std::vector<std::shared_ptr<platform::di::IInstaller>> installers;
        // ActorsInstaller, AdCampaignInstaller, AreaManagementPanelInstaller, AreaStaffInstaller,
        // CashGainAnimationTemplateInstaller, CashGainInstaller, CollectibleCashTemplateInstaller,
        // FeedbackInstaller, GameTimeTemplateInstaller, HudInstaller, IdleCashInstaller,
        // InstantCashCharacterTemplateInstaller, ManagementInstaller come here with their features.
        installers.push_back(
            std::make_shared<actors::pathfinding::installation::PathfindingTemplateInstaller>(layout.graph,
                                                                                              world));
        // RateUsInstaller, SmokeParticleEffectInstaller, TimeSkipTemplateInstaller, TutorialsInstaller,
        // UpgradeComponentsInstaller, WorldAreaTemplateInstaller, WorldTemplateInstaller come here.
        return installers;
    };
    return data;
}

}  // namespace corvalla::shell::composition
