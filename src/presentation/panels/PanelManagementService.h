#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/panels/IPanelManagementService.h"
#include "presentation/panels/ReactiveStack.h"

namespace corvalla::presentation::panels {

class PanelManagementService final : public IPanelManagementService {
public:
    using Interfaces = platform::di::Interfaces<IPanelManagementService>;

    void OpenPanel(const std::shared_ptr<IPanelView>& view, bool closeTopMostPanel) override;
    void ClosePanel(const std::shared_ptr<IPanelView>& view, bool instantly) override;
    void CloseAllPanels(bool instantly) override;
    const IReadOnlyReactiveStack<std::shared_ptr<IPanelView>>& OpenPanelViews() const override {
        return openPanelViews_;
    }

    // Pops the top view and hides it; returns it. Only for a stack that is not empty.
    std::shared_ptr<IPanelView> CloseTopMostPanel(bool instantly);

private:
    bool IsOpen(const IPanelView& view) const;

    ReactiveStack<std::shared_ptr<IPanelView>> openPanelViews_;
};

}  // namespace corvalla::presentation::panels
