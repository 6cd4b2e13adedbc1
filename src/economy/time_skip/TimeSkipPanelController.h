#pragma once

#include <memory>

#include "economy/time_skip/ITimeSkipProvider.h"
#include "economy/time_skip/ITimeSkipPanelView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::time_skip {

// The night skip's panel: "Skip to Morning" runs the video and closes the panel, "no" declines and
// closes it, and it closes by itself when the offer lapses. The HUD's bubble opens it.
class TimeSkipPanelController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<ITimeSkipProvider, ITimeSkipModifier, ITimeSkipPanelView>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    TimeSkipPanelController(std::shared_ptr<ITimeSkipProvider> timeSkipProvider,
                            std::shared_ptr<ITimeSkipModifier> timeSkipModifier,
                            std::shared_ptr<ITimeSkipPanelView> view);
    ~TimeSkipPanelController() override;

    void Open();
    const std::shared_ptr<ITimeSkipPanelView>& View() const { return view_; }

private:
    void InitializeView();

    std::shared_ptr<ITimeSkipProvider> timeSkipProvider_;
    std::shared_ptr<ITimeSkipModifier> timeSkipModifier_;
    std::shared_ptr<ITimeSkipPanelView> view_;
    bool isViewInitialized_ = false;
};

}  // namespace corvalla::economy::time_skip
