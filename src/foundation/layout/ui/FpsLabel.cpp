/*
 * Feeds frame times to a counter and shows its text as a label. Every update advances the label's
 * own clock, passes it to the counter, copies the counter's visibility and text, then places the
 * label again. Placement reads the root canvas each time, so changes of screen size, safe area or
 * scale are followed.
 */
#include "foundation/layout/ui/FpsLabel.h"

#include <algorithm>

#include "foundation/layout/ui/CanvasScreen.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {

std::shared_ptr<FpsLabel> FpsLabel::Create(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                           std::shared_ptr<platform::render::text::TextLayouter> layouter,
                                           bool debugBuild) {
    // Checked before the build flag, so a missing canvas throws in release builds as well.
    if (!canvas) {
        throw platform::core::ArgumentNullError("canvas");
    }
    if (!debugBuild) {
        return nullptr;
    }
    return canvas->CreateChild<FpsLabel>(std::move(layouter));
}

FpsLabel::FpsLabel(std::shared_ptr<platform::render::text::TextLayouter> layouter)
    : Label(std::move(layouter), "FpsLabel") {
    SetWordWrap(false);
    SetRichText(false);
    SetColor(FpsCounter::KTextColor);
}

void FpsLabel::OnUpdate(float deltaTime) {
    // Negative deltas count as zero, so the clock given to the counter never runs backwards.
    realTime_ += std::max(0.0f, deltaTime);
    counter_.Update(realTime_);
    SetActive(counter_.RenderFps());
    SetText(counter_.Text());
    Place();
}

void FpsLabel::Place() {
    const platform::ui::Canvas* canvas = RootCanvas();
    // Without a canvas or a positive scale factor there is no pixel-to-unit conversion, and the
    // division below needs one.
    if (canvas == nullptr || canvas->ScaleFactor() <= 0.0f) {
        return;
    }
    const platform::engine::ScreenSize screen = ScreenOf(*canvas);
    const LayoutRect safe = SafeAreaOf(*canvas);
    // A safe area ending at y = 2280 on a screen 2400 pixels high leaves a top inset of 120.
    const float topInset = static_cast<float>(screen.height) - safe.YMax();
    const FpsLabelLayout layout = FpsCounter::LabelLayout(screen, std::max(0.0f, topInset));
    if (layout.fontSize <= 0) {
        return;
    }
    // The layout is in pixels from the top left; the canvas counts units from the bottom left.
    const float toUnits = 1.0f / canvas->ScaleFactor();
    platform::ui::RectTransform t = platform::ui::RectTransform::At({0.0f, 1.0f}, {});
    // y is negated because the layout counts downwards from the top. At scale factor 2, a pixel
    // position of (20, 40) becomes (10, -20).
    t.anchoredPosition = {layout.rect.x * toUnits, -layout.rect.y * toUnits};
    t.sizeDelta = {layout.rect.width * toUnits, layout.rect.height * toUnits};
    // Skips the write when nothing moved, as this runs every frame.
    if (!(t == Transform())) {
        SetTransform(t);
    }
    SetFontSize(static_cast<float>(layout.fontSize) * toUnits);
}

}  // namespace corvalla::foundation::layout::ui
