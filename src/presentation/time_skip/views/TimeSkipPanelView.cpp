/*
 * Builds the offer's widgets inside a shared panel frame. The public constructor creates the frame
 * and delegates to the private one, which adds the icon, the prompt and the two buttons to the
 * frame's content. The title, the prompt and the Yes button's caption get their real text later
 * through the setters, while the No button is captioned here.
 */
#include "presentation/time_skip/views/TimeSkipPanelView.h"

#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::time_skip::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

namespace {
// Shared by the frame and the PanelView base, so that both carry the same name.
constexpr const char* kName = "TimeSkipPanel";
}  // namespace

// Only tweens is moved. The other two pointers are passed on and also dereferenced in the same
// argument list, whose order of evaluation is unspecified, so moving them could leave a null
// pointer to dereference.
TimeSkipPanelView::TimeSkipPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                     std::shared_ptr<WidgetBuilder> widgets,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens)
    : TimeSkipPanelView(
          ui, widgets,
          std::make_unique<panels::views::PanelFrame>(*ui, *widgets, std::move(tweens), kName, "",
                                                      platform::core::Vector2{900.0f, 1000.0f})) {}

// The base takes the frame's behaviour first and frame_ takes the frame afterwards, since bases
// are initialised before members.
TimeSkipPanelView::TimeSkipPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                     std::shared_ptr<WidgetBuilder> widgets,
                                     std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView(kName, frame->Behaviour()), ui_(std::move(ui)), frame_(std::move(frame)) {
    auto& content = frame_->Content();
    widgets->AddImage(content, "Icon", RectTransform::At({0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -10.0f}),
                      "icon/moon");
    promptText_ = widgets->AddLabel(content, "PromptText",
                                    RectTransform::At({0.5f, 1.0f}, {760.0f, 200.0f}, {0.0f, -250.0f}), 48.0f,
                                    WidgetBuilder::kBrown, false, true);
    yesButton_ = widgets->AddButton(content, "YesButton",
                                    RectTransform::At({0.5f, 0.0f}, {520.0f, 150.0f}, {0.0f, 190.0f}),
                                    "button/green", " ", 48.0f);
    // The lookup goes by child name and must match the one the button's label carries;
    // SetCallToAction later writes through this pointer without a null check.
    ctaText_ = yesButton_->FindAs<platform::ui::Label>("Caption");
    noButton_ = widgets->AddButton(
        content, "NoButton", RectTransform::At({0.5f, 0.0f}, {400.0f, 120.0f}, {0.0f, 30.0f}), "button/grey",
        shell::services::localization::LocalizationService::NoThanks(), 44.0f);
}

}  // namespace corvalla::presentation::time_skip::views
