#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::outside::consent {

// The consent panel as its gate sees it: a text with the privacy policy and terms of use as links,
// and one button that accepts.
class IGdprConsentPanelView {
public:
    virtual ~IGdprConsentPanelView() = default;
    // The address of the link the player clicked in the text; clicks beside the links say nothing.
    virtual platform::rx::Observable<std::string> LinkClicked() const = 0;
    // Clicks of the accept button made while it is interactable.
    virtual platform::rx::Observable<platform::rx::Unit> AcceptClicked() const = 0;
    // Takes the panel off the screen. Idempotent.
    virtual void Destroy() = 0;
};

// Makes the consent panel: the panel's template.
class IGdprConsentPanelFactory {
public:
    virtual ~IGdprConsentPanelFactory() = default;
    virtual std::unique_ptr<IGdprConsentPanelView> Create() = 0;
};

}  // namespace corvalla::outside::consent
