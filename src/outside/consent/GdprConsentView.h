#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "outside/consent/IGdprConsentPanelView.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/UrlOpener.h"
#include "platform/rx/IDisposable.h"

namespace corvalla::outside::consent {

// The consent gate: nothing of the game is built before the player has accepted the privacy policy
// and the terms of use. Start runs the game at once when consent was given on an earlier start;
// otherwise it shows the consent panel, whose links open their documents through the URL opener
// (the panel stays) and whose button stores the consent, removes the panel and then runs the game.
// There is no way to decline: the game waits on the panel.
//
// Without a panel to show (a headless run) and without a stored consent, the game runs at once with
// the outside services off, and no consent is stored: nobody was asked.
//
// The consent lives in the device preferences under "GdprConsentProvided" (1 or 0, saved at once),
// read and written on the store directly because no container exists yet.
class GdprConsentView {
public:
    enum class State : int {
        NotStarted = 0,
        WaitingForConsent = 1,
        Running = 2,
    };
    // Runs the game; the argument tells whether the outside services may start.
    using RunContext = std::function<void(bool outsideServicesAllowed)>;

    // A null panel template means no panel can be shown. Throws ArgumentNullError for a missing
    // store, URL opener or run callback.
    GdprConsentView(std::shared_ptr<platform::engine::PreferenceStore> preferences,
                    std::shared_ptr<IGdprConsentPanelFactory> panelTemplate,
                    std::shared_ptr<platform::engine::UrlOpener> urlOpener, RunContext runContext);
    // Removes a panel still shown.
    ~GdprConsentView();
    GdprConsentView(const GdprConsentView&) = delete;
    GdprConsentView& operator=(const GdprConsentView&) = delete;

    // Throws InvalidOperationError when called twice.
    void Start();
    State CurrentState() const { return state_; }

    // False when absent or unreadable.
    bool GdprConsentProvided() const;
    void SetGdprConsentProvided(bool value);

private:
    void Accept();
    void OpenLink(const std::string& address);
    void RemovePanel();
    void Run(bool outsideServicesAllowed);

    std::shared_ptr<platform::engine::PreferenceStore> preferences_;
    std::shared_ptr<IGdprConsentPanelFactory> panelTemplate_;
    std::shared_ptr<platform::engine::UrlOpener> urlOpener_;
    RunContext runContext_;
    std::unique_ptr<IGdprConsentPanelView> panel_;
    std::vector<platform::rx::DisposablePtr> subscriptions_;
    State state_ = State::NotStarted;
};

}  // namespace corvalla::outside::consent
