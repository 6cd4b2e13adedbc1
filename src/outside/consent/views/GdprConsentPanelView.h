#pragma once

#include <memory>
#include <string_view>

#include "outside/consent/IGdprConsentPanelView.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::outside::consent::views {

// The consent panel: a dimmed screen that takes every touch, a card with a title, the consent text
// whose "Privacy Policy" and "Terms of Use" are links, and the Accept button. Its own canvas sits
// above everything else. Missing art never stops it: without the Ui atlas it draws plain colours.
class GdprConsentPanelView final : public IGdprConsentPanelView {
public:
    static constexpr std::string_view KTitle = "Welcome to Corvalla";
    static constexpr std::string_view KAcceptCaption = "Accept";
    static constexpr std::string_view KUiAtlas = "Ui";
    static constexpr int KSortOrder = 1100;

    // Throws ArgumentNullError without a layouter.
    static std::unique_ptr<GdprConsentPanelView> Create(
        platform::ui::UiSystem& ui, const platform::render::SpriteAtlasRegistry& atlases,
        std::shared_ptr<platform::render::text::TextLayouter> layouter);
    ~GdprConsentPanelView() override;
    GdprConsentPanelView(const GdprConsentPanelView&) = delete;
    GdprConsentPanelView& operator=(const GdprConsentPanelView&) = delete;

    platform::rx::Observable<std::string> LinkClicked() const override { return urlText_->LinkClicked(); }
    platform::rx::Observable<platform::rx::Unit> AcceptClicked() const override {
        return button_->OnButtonClicked();
    }
    void Destroy() override;

    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }
    const std::shared_ptr<platform::ui::LinkLabel>& UrlText() const { return urlText_; }
    // The accept button, as the game's reactive button.
    const std::shared_ptr<presentation::ui_kit::views::ReactiveButton>& Button() const { return button_; }

private:
    GdprConsentPanelView(platform::ui::UiSystem& ui, std::shared_ptr<platform::ui::Canvas> canvas,
                         std::shared_ptr<platform::ui::LinkLabel> urlText,
                         std::shared_ptr<presentation::ui_kit::views::ReactiveButton> button);

    platform::ui::UiSystem* ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::LinkLabel> urlText_;
    std::shared_ptr<presentation::ui_kit::views::ReactiveButton> button_;
};

}  // namespace corvalla::outside::consent::views
