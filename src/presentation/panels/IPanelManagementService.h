#pragma once

#include <memory>

#include "presentation/panels/IPanelView.h"
#include "presentation/panels/IReadOnlyReactiveStack.h"

namespace corvalla::presentation::panels {

// The stack of open panels, the last opened on top. Closing a panel closes every panel above it
// first.
class IPanelManagementService {
public:
    virtual ~IPanelManagementService() = default;

    // Does nothing when the view is already open, wherever it lies on the stack.
    virtual void OpenPanel(const std::shared_ptr<IPanelView>& view, bool closeTopMostPanel) = 0;
    // Does nothing for a view that is gone, hidden or not on the stack.
    virtual void ClosePanel(const std::shared_ptr<IPanelView>& view, bool instantly) = 0;
    virtual void CloseAllPanels(bool instantly) = 0;
    virtual const IReadOnlyReactiveStack<std::shared_ptr<IPanelView>>& OpenPanelViews() const = 0;
};

}  // namespace corvalla::presentation::panels
