#pragma once

#include <memory>

#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::panels {

// How a panel that opens treats the panels already open. Controllers ask for the plain
// interface (replace the top-most panel) or one of the marked kinds below.
class IPanelOpenStrategy {
public:
    virtual ~IPanelOpenStrategy() = default;
    virtual void Open(const std::shared_ptr<IPanelView>& view) = 0;
    virtual void Close(const std::shared_ptr<IPanelView>& view, bool instantly) = 0;
};

// Closes the top-most panel, then opens on the stack.
class IPanelReplaceTopMostPanelStrategy : public IPanelOpenStrategy {};
// Opens above whatever is open.
class IPanelOpenOnTopStrategy : public IPanelOpenStrategy {};
// Closes every panel, then opens.
class IPanelOpenAndCloseAllOthersStrategy : public IPanelOpenStrategy {};

}  // namespace corvalla::presentation::panels
