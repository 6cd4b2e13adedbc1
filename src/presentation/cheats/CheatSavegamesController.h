#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/savegame/ISavegameReplacerService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/di/Lazy.h"
#include "presentation/cheats/CheatSavegamesConfig.h"
#include "presentation/cheats/ICheatSavegameEntryViewFactory.h"
#include "presentation/cheats/ICheatSavegamesView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "shell/savegame/ISavegameLoaderService.h"
#include "shell/services/scenes/ISceneManagementService.h"

namespace corvalla::presentation::cheats {

// Debug builds: the panel of prepared savegames. "RESET" starts a new game, every other entry
// loads its prepared text; either replaces the running savegame (which writes it at once) and
// reloads the savegame and game scenes, which read the file just written.
//
// Once an entry is taken, further taps are ignored: a second replacement would write its file
// while the first reload is on its way to read it. The reload makes a new controller.
class CheatSavegamesController final : public panels::PanelController<ICheatSavegamesView>,
                                       public platform::di::IInitializable {
public:
    static constexpr const char* ResetEntryName = "RESET";

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<
        platform::di::Lazy<ICheatSavegamesView>, panels::IPanelOpenAndCloseAllOthersStrategy,
        panels::IOpenPanelService, foundation::lifetime::IDisposer, CheatSavegamesConfig,
        ICheatSavegameEntryViewFactory, shell::services::scenes::ISceneManagementService,
        foundation::savegame::ISavegameReplacerService, shell::savegame::ISavegameLoaderService>;

    CheatSavegamesController(
        platform::di::Lazy<ICheatSavegamesView> view,
        std::shared_ptr<panels::IPanelOpenAndCloseAllOthersStrategy> panelOpenStrategy,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<CheatSavegamesConfig> config,
        std::shared_ptr<ICheatSavegameEntryViewFactory> entryViewFactory,
        std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
        std::shared_ptr<foundation::savegame::ISavegameReplacerService> savegameReplacerService,
        std::shared_ptr<shell::savegame::ISavegameLoaderService> savegameLoaderService);

    void Initialize() override {}

    // The prepared savegame at index of the configuration, or a new game without one. Only the
    // first call of the controller's life does anything.
    void LoadSavegame(std::optional<std::size_t> cheatSavegame);
    bool IsLoading() const { return loading_; }

protected:
    void InitializeView() override;

private:
    void AddEntry(const std::string& name, std::optional<std::size_t> cheatSavegame);

    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::shared_ptr<CheatSavegamesConfig> config_;
    std::shared_ptr<ICheatSavegameEntryViewFactory> entryViewFactory_;
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService_;
    std::shared_ptr<foundation::savegame::ISavegameReplacerService> savegameReplacerService_;
    std::shared_ptr<shell::savegame::ISavegameLoaderService> savegameLoaderService_;
    bool loading_ = false;
};

}  // namespace corvalla::presentation::cheats
