#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "presentation/panels/IPanelManagementService.h"
#include "presentation/panels/IPanelOpenStrategy.h"

namespace corvalla::presentation::panels {

// Opening opens above the panels already open; closing takes the panel and those above it off the stack.
class PanelOpenOnTopStrategy final : public IPanelOpenOnTopStrategy {
public:
    using Dependencies = platform::di::Deps<IPanelManagementService>;

    explicit PanelOpenOnTopStrategy(std::shared_ptr<IPanelManagementService> panelManagementService)
        : panelManagementService_(std::move(panelManagementService)) {}

    void Open(const std::shared_ptr<IPanelView>& view) override {
        panelManagementService_->OpenPanel(view, false);
    }
    void Close(const std::shared_ptr<IPanelView>& view, bool instantly) override {
        panelManagementService_->ClosePanel(view, instantly);
    }

private:
    std::shared_ptr<IPanelManagementService> panelManagementService_;
};

}  // namespace corvalla::presentation::panels
