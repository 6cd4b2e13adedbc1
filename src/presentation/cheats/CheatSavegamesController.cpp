/*
 * Fills the panel with a reset entry and one entry per prepared savegame, and turns a tap into a
 * replaced savegame and a reload. Each entry's handler carries only an optional index, so the text
 * is looked up at the tap. The flag loading_ ties the steps together: it is set before the
 * savegame is made, cleared if making or replacing it throws, and left set once the reload is
 * asked for.
 */
#include "presentation/cheats/CheatSavegamesController.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/di/Context.h"

namespace corvalla::presentation::cheats {

// The base gets a copy of disposer because bases are initialised before members: moving it there
// would leave disposer_ null.
CheatSavegamesController::CheatSavegamesController(
    platform::di::Lazy<ICheatSavegamesView> view,
    std::shared_ptr<panels::IPanelOpenAndCloseAllOthersStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer, std::shared_ptr<CheatSavegamesConfig> config,
    std::shared_ptr<ICheatSavegameEntryViewFactory> entryViewFactory,
    std::shared_ptr<shell::services::scenes::ISceneManagementService> sceneManagementService,
    std::shared_ptr<foundation::savegame::ISavegameReplacerService> savegameReplacerService,
    std::shared_ptr<shell::savegame::ISavegameLoaderService> savegameLoaderService)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService), disposer),
      disposer_(std::move(disposer)),
      config_(std::move(config)),
      entryViewFactory_(std::move(entryViewFactory)),
      sceneManagementService_(std::move(sceneManagementService)),
      savegameReplacerService_(std::move(savegameReplacerService)),
      savegameLoaderService_(std::move(savegameLoaderService)) {}

void CheatSavegamesController::InitializeView() {
    View()->Reset();
    // An entry is known by its index, not its name: two savegames give three entries carrying
    // nullopt, 0 and 1.
    AddEntry(ResetEntryName, std::nullopt);
    const auto& savegames = config_->CheatSavegames();
    for (std::size_t i = 0; i < savegames.size(); ++i) {
        AddEntry(savegames[i].name, i);
    }
}

void CheatSavegamesController::AddEntry(const std::string& name, std::optional<std::size_t> cheatSavegame) {
    auto entry = entryViewFactory_->Instantiate(*disposer_);
    entry->SetName(name);
    disposer_->Add(entry->LoadSavegameButton()->OnButtonClicked().Subscribe(
        [this, cheatSavegame] { LoadSavegame(cheatSavegame); }));
    View()->Add(entry);
}

void CheatSavegamesController::LoadSavegame(std::optional<std::size_t> cheatSavegame) {
    if (loading_) {
        return;
    }
    const auto& savegames = config_->CheatSavegames();
    // Checked before loading_ is set, so a bad index leaves the entries usable. With two savegames
    // 2 throws, while nullopt skips the check.
    if (cheatSavegame && *cheatSavegame >= savegames.size()) {
        throw platform::core::ArgumentOutOfRangeError("cheatSavegame");
    }
    loading_ = true;
    try {
        auto savegame = cheatSavegame ? savegameLoaderService_->LoadFromText(savegames[*cheatSavegame].text)
                                      : savegameLoaderService_->CreateNew();
        savegameReplacerService_->ReplaceSavegame(std::move(savegame));
    } catch (...) {
        // Nothing was written: the entries may be taken again.
        loading_ = false;
        throw;
    }
    sceneManagementService_->ReloadSavegame();
}

}  // namespace corvalla::presentation::cheats
