#pragma once

#include <memory>

#include "foundation/layout/FpsCounter.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace corvalla::foundation::layout::ui {

// The debug frame-rate label: counts the frames the UI system updates and shows the rate in
// the screen's top-left corner below the top inset. Placed and sized in screen pixels each
// frame, so it reads the same at any window size.
class FpsLabel final : public platform::ui::Label {
public:
    // Adds the label as the canvas's last child in debug builds; null (and nothing added) in
    // release builds. Throws ArgumentNullError without a canvas.
    static std::shared_ptr<FpsLabel> Create(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                            std::shared_ptr<platform::render::text::TextLayouter> layouter,
                                            bool debugBuild);

    explicit FpsLabel(std::shared_ptr<platform::render::text::TextLayouter> layouter);

    FpsCounter& Counter() { return counter_; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void Place();

    FpsCounter counter_{0.0};
    double realTime_ = 0.0;
};

}  // namespace corvalla::foundation::layout::ui
