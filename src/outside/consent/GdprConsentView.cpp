/*
 * Moves the consent gate from not started, through an optional wait on the panel, to running.
 * Start picks the route, and an accepted click is what ends the wait. Both routes finish in Run,
 * whose argument decides about the outside services. The state is checked before each click is
 * acted on, so a late or repeated one has no effect.
 */
#include "outside/consent/GdprConsentView.h"

#include <utility>

#include "platform/core/Errors.h"
#include "shell/services/preferences/PreferenceKeys.h"
#include "shell/services/preferences/PreferencesService.h"

namespace corvalla::outside::consent {

namespace {
using shell::services::preferences::PreferenceKeys;
using shell::services::preferences::PreferencesService;
}  // namespace

GdprConsentView::GdprConsentView(std::shared_ptr<platform::engine::PreferenceStore> preferences,
                                 std::shared_ptr<IGdprConsentPanelFactory> panelTemplate,
                                 std::shared_ptr<platform::engine::UrlOpener> urlOpener,
                                 RunContext runContext)
    : preferences_(std::move(preferences)),
      panelTemplate_(std::move(panelTemplate)),
      urlOpener_(std::move(urlOpener)),
      runContext_(std::move(runContext)) {
    if (!preferences_) {
        throw platform::core::ArgumentNullError("preferences");
    }
    if (!urlOpener_) {
        throw platform::core::ArgumentNullError("urlOpener");
    }
    if (!runContext_) {
        throw platform::core::ArgumentNullError("runContext");
    }
}

GdprConsentView::~GdprConsentView() {
    // The panel's subscriptions call back through a raw this, so they have to end before the
    // object does.
    RemovePanel();
}

bool GdprConsentView::GdprConsentProvided() const {
    return PreferencesService::GetBoolPref(*preferences_, std::string(PreferenceKeys::KGdprConsentProvided),
                                           false);
}

void GdprConsentView::SetGdprConsentProvided(bool value) {
    PreferencesService::SetBoolPref(*preferences_, std::string(PreferenceKeys::KGdprConsentProvided), value);
}

void GdprConsentView::Start() {
    if (state_ != State::NotStarted) {
        throw platform::core::InvalidOperationError("The consent gate has already started");
    }
    if (GdprConsentProvided()) {
        Run(true);
        return;
    }
    // Reached only without a stored consent. With one, a headless start has already run above with
    // the services allowed.
    if (!panelTemplate_) {
        Run(false);
        return;
    }
    // The state changes before the clicks are subscribed, because Accept and OpenLink ignore
    // whatever arrives outside WaitingForConsent.
    state_ = State::WaitingForConsent;
    panel_ = panelTemplate_->Create();
    subscriptions_.push_back(
        panel_->LinkClicked().Subscribe([this](const std::string& address) { OpenLink(address); }));
    subscriptions_.push_back(panel_->AcceptClicked().Subscribe([this](platform::rx::Unit) { Accept(); }));
}

void GdprConsentView::Accept() {
    if (state_ != State::WaitingForConsent) {
        return;
    }
    // Stored before the game runs, so code started by the callback already reads the consent as
    // given.
    SetGdprConsentProvided(true);
    RemovePanel();
    Run(true);
}

void GdprConsentView::OpenLink(const std::string& address) {
    if (state_ == State::WaitingForConsent) {
        // The opener refuses and logs anything but a web or mail address.
        urlOpener_->OpenUrl(address);
    }
}

void GdprConsentView::RemovePanel() {
    for (auto& subscription : subscriptions_) {
        subscription->Dispose();
    }
    subscriptions_.clear();
    if (panel_) {
        panel_->Destroy();
        panel_.reset();
    }
}

void GdprConsentView::Run(bool outsideServicesAllowed) {
    // Set before the callback, so a Start called from inside it throws instead of running the game
    // a second time.
    state_ = State::Running;
    runContext_(outsideServicesAllowed);
}

}  // namespace corvalla::outside::consent
