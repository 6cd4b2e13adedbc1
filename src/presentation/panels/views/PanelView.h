#pragma once

#include <memory>
#include <optional>
#include <string>

#include "presentation/panels/IPanelView.h"
#include "presentation/panels/views/BasicPanelView.h"

namespace corvalla::presentation::panels::views {

// The base of every feature's panel view: the panel behaviour (BasicPanelView, usually a
// DefaultPanelView over the panel's frame) answers for it; the feature's view adds its widgets.
class PanelView : public virtual IPanelView {
public:
    PanelView(std::string name, std::shared_ptr<BasicPanelView> basicPanelView);

    std::optional<platform::rx::Observable<platform::rx::Unit>> OnCloseButton() const override {
        return basicPanelView_->CloseButton();
    }
    void Close() override { basicPanelView_->Close(); }
    void Open() override { basicPanelView_->Open(); }
    platform::rx::Observable<bool> OnVisibleChanged() const override { return basicPanelView_->OnVisibleChanged(); }
    std::string Name() const override { return name_; }
    bool Visible() const override { return basicPanelView_->Visible(); }
    bool IsDestroyed() const override { return basicPanelView_->IsDestroyed(); }

protected:
    BasicPanelView& Panel() { return *basicPanelView_; }

private:
    std::string name_;
    std::shared_ptr<BasicPanelView> basicPanelView_;
};

}  // namespace corvalla::presentation::panels::views
