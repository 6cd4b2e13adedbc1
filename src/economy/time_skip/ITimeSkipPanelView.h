/*
 * Separates the offer's logic from its display: texts, button state and visibility go in, and the
 * player's choices come back as two streams.
 */
#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::time_skip {

// The night skip's offer panel.
class ITimeSkipPanelView {
public:
    virtual ~ITimeSkipPanelView() = default;

    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetPrompt(const std::string& text) = 0;
    virtual void SetCallToAction(const std::string& text) = 0;
    virtual void SetYesButtonInteractable(bool interactable) = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnYesClicked() const = 0;
    virtual platform::rx::Observable<platform::rx::Unit> OnNoClicked() const = 0;
    virtual void Open() = 0;
    // Must tolerate a panel that is already closed, since several events can each ask for closing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace corvalla::economy::time_skip
