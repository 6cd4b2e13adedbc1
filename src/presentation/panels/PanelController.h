#pragma once

#include <memory>
#include <typeindex>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Lazy.h"
#include "platform/rx/Disposable.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/IPanelView.h"

namespace corvalla::presentation::panels {

// The base of every panel's controller. It registers with the open-panel service for its view
// type, so any feature can ask for the panel; the view is created on the controller's first use
// of View(), which then subscribes to its visibility (OnOpen, OnClose) and close clicks and lets
// the subclass bind its widgets (InitializeView). When the context ends, an open panel is closed.
//
// TView derives from IPanelView. A subclass's source includes platform/di/Context.h (the lazy
// view's definitions come with the container).
template <class TView>
class PanelController {
public:
    PanelController(platform::di::Lazy<TView> lazyView, std::shared_ptr<IPanelOpenStrategy> panelOpenStrategy,
                    std::shared_ptr<IOpenPanelService> openPanelService,
                    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
        : lazyView_(std::move(lazyView)), panelOpenStrategy_(std::move(panelOpenStrategy)), disposer_(std::move(disposer)) {
        disposer_->Add(openPanelService->ObservePanelOpen(std::type_index(typeid(TView))).Subscribe([this] {
            panelOpenStrategy_->Open(View());
        }));
        disposer_->Add(platform::rx::Disposable::Create([this] {
            if (view_ != nullptr && !view_->IsDestroyed()) {
                Close(true);
            }
        }));
    }
    virtual ~PanelController() = default;
    PanelController(const PanelController&) = delete;
    PanelController& operator=(const PanelController&) = delete;

    const std::shared_ptr<TView>& View() {
        if (view_ == nullptr) {
            view_ = lazyView_.Get();
            SetUpView();
        }
        return view_;
    }

    void Open() { panelOpenStrategy_->Open(View()); }
    void Close(bool instantly) { panelOpenStrategy_->Close(View(), instantly); }

protected:
    virtual void InitializeView() = 0;
    virtual void OnClose() {}
    virtual void OnOpen() {}

    foundation::lifetime::IDisposer& Disposer() { return *disposer_; }

private:
    void SetUpView() {
        disposer_->Add(view_->OnVisibleChanged().Subscribe([this](bool visible) {
            if (visible) {
                OnOpen();
            } else {
                OnClose();
            }
        }));
        if (auto closeClicks = view_->OnCloseButton()) {
            disposer_->Add(closeClicks->Subscribe([this] { Close(false); }));
        }
        InitializeView();
    }

    platform::di::Lazy<TView> lazyView_;
    std::shared_ptr<TView> view_;
    std::shared_ptr<IPanelOpenStrategy> panelOpenStrategy_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::presentation::panels
