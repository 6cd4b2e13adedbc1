#pragma once

#include <memory>
#include <string_view>

#include "foundation/layout/ui/ImageFillTarget.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "shell/loading/LoadingDots.h"

namespace corvalla::shell::loading {

// The loading screen shown while the scene chain runs: a warm full-screen backdrop, the game's
// name, a subtitle, a progress bar and a row of pulsing dots, on its own screen canvas above
// everything else. Missing art never stops it: without the Ui atlas it draws plain colours.
class LoadingScreenView {
public:
    static constexpr std::string_view KTitle = "Corvalla";
    static constexpr std::string_view KSubtitle = "Setting the tables...";
    static constexpr std::string_view KUiAtlas = "Ui";
    static constexpr int KSortOrder = 1000;

    // Builds the screen on a new canvas of `ui`. Throws ArgumentNullError without a layouter.
    static std::unique_ptr<LoadingScreenView> Create(platform::ui::UiSystem& ui,
                                                     const platform::render::SpriteAtlasRegistry& atlases,
                                                     std::shared_ptr<platform::render::text::TextLayouter> layouter);
    // Removes the canvas.
    ~LoadingScreenView();
    LoadingScreenView(const LoadingScreenView&) = delete;
    LoadingScreenView& operator=(const LoadingScreenView&) = delete;

    // 0 to 1 (clamped; NaN counts as 0): how much of the chain has run.
    void SetProgress(double progress);
    double Progress() const { return progress_; }
    void SetVisible(bool visible);
    // Takes the canvas off the UI system; the view draws nothing afterwards. Idempotent.
    void Destroy();

    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }
    const std::shared_ptr<platform::ui::Label>& Title() const { return title_; }
    const std::shared_ptr<platform::ui::Label>& Subtitle() const { return subtitle_; }
    const std::shared_ptr<platform::ui::Image>& Bar() const { return bar_; }
    const std::shared_ptr<platform::ui::Image>& Fill() const { return fill_; }
    const std::shared_ptr<LoadingDots>& Dots() const { return dots_; }

private:
    struct Parts;
    explicit LoadingScreenView(Parts parts);

    platform::ui::UiSystem* ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Label> title_;
    std::shared_ptr<platform::ui::Label> subtitle_;
    std::shared_ptr<platform::ui::Image> bar_;
    std::shared_ptr<platform::ui::Image> fill_;
    std::shared_ptr<LoadingDots> dots_;
    foundation::layout::ui::ImageFillTarget fillTarget_;
    double progress_ = 0.0;
};

}  // namespace corvalla::shell::loading
