/*
 * Checks and keeps the shared UI parts, then builds a new panel from them on each Create call.
 */
#include "outside/consent/views/GdprConsentPanelFactory.h"

#include <utility>

#include "outside/consent/views/GdprConsentPanelView.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::consent::views {

namespace text = platform::render::text;

GdprConsentPanelFactory::GdprConsentPanelFactory(
    std::shared_ptr<platform::ui::UiSystem> ui,
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases,
    std::shared_ptr<text::TextLayouter> layouter)
    : ui_(std::move(ui)), atlases_(std::move(atlases)), layouter_(std::move(layouter)) {
    if (!ui_) {
        throw platform::core::ArgumentNullError("ui");
    }
    if (!atlases_) {
        throw platform::core::ArgumentNullError("atlases");
    }
    if (!layouter_) {
        throw platform::core::ArgumentNullError("layouter");
    }
}

std::unique_ptr<IGdprConsentPanelView> GdprConsentPanelFactory::Create() {
    // The layouter is shared with the panel, but the panel keeps only a plain pointer to the UI
    // system, so an owner such as this factory must hold that system until the panel is destroyed.
    return GdprConsentPanelView::Create(*ui_, *atlases_, layouter_);
}

}  // namespace corvalla::outside::consent::views
