/*
 * Connects the settings view to the audio service and the legal web pages. InitializeView sets the
 * switch from the audio state and then subscribes to it, so the first value delivered is the one
 * just set. That delivery also gives the switch its first text and colour, which is why neither is
 * set separately.
 */
#include "presentation/settings/SettingsPanelController.h"

#include <string>

#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/localization/WebLinks.h"

namespace corvalla::presentation::settings {

using shell::services::localization::LocalizationService;
using shell::services::localization::WebLinks;

SettingsPanelController::SettingsPanelController(platform::di::Lazy<ISettingsPanelView> view,
                                                 std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                                                 std::shared_ptr<panels::IOpenPanelService> openPanelService,
                                                 std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                                                 std::shared_ptr<shell::services::audio::IAudioService> audioService,
                                                 std::shared_ptr<platform::engine::UrlOpener> urlOpener)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService), std::move(disposer)),
      audioService_(std::move(audioService)),
      urlOpener_(std::move(urlOpener)) {}

void SettingsPanelController::InitializeView() {
    const auto& view = View();
    // Must come before the subscription: SoundToggle delivers its current value at once, and the
    // handler would write an unset switch's value into the audio service. The music flag alone is
    // read, as one switch stands for music and effects.
    view->SetSoundToggle(audioService_->MusicEnabled());
    Disposer().Add(view->SoundToggle().Subscribe([this](bool on) {
        audioService_->SetMusicEnabled(on);
        audioService_->SetSoundEnabled(on);
        // Asks for View() again because the local reference ends with this method while the
        // handler lives on.
        View()->SetSoundToggleColor(on);
        View()->SetSoundToggleText(on ? LocalizationService::On() : LocalizationService::Off());
    }));
    const auto openOnClick = [this](const std::shared_ptr<ui_kit::IButton>& button, std::string_view url) {
        // The handler keeps its own string, since a string_view does not own its text and the
        // click comes after this call has returned.
        Disposer().Add(button->OnButtonClicked().Subscribe([this, link = std::string(url)] { urlOpener_->OpenUrl(link); }));
    };
    openOnClick(view->PrivacyPolicyButton(), WebLinks::PrivacyPolicy);
    openOnClick(view->TermsAndConditionsButton(), WebLinks::TermsAndConditions);
    openOnClick(view->ImprintButton(), WebLinks::Imprint);
}

}  // namespace corvalla::presentation::settings
