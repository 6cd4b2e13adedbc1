#pragma once

#include <memory>
#include <optional>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/UiElement.h"

namespace corvalla::presentation::panels::views {

// A panel's visible state: the root element of the panel's UI (its "view object") is active
// exactly while the panel is visible. Every set publishes, also one that changes nothing.
// Panels are created hidden.
class BasicPanelView {
public:
    explicit BasicPanelView(std::shared_ptr<platform::ui::UiElement> root);
    virtual ~BasicPanelView();
    BasicPanelView(const BasicPanelView&) = delete;
    BasicPanelView& operator=(const BasicPanelView&) = delete;

    bool Visible() const;
    void SetVisible(bool visible);
    platform::rx::Observable<bool> OnVisibleChanged() const { return visibleChanged_; }
    bool IsDestroyed() const { return root_->IsDestroyed(); }
    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }

    virtual std::optional<platform::rx::Observable<platform::rx::Unit>> CloseButton() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;

private:
    std::shared_ptr<platform::ui::UiElement> root_;
    platform::rx::Subject<bool> visibleChanged_;
};

}  // namespace corvalla::presentation::panels::views
