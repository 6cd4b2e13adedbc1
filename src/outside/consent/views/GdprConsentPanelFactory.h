/*
 * Fits the concrete consent panel to the factory interface, so the consent gate can ask for a
 * panel without knowing any UI types.
 */
#pragma once

#include <memory>

#include "outside/consent/IGdprConsentPanelView.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::outside::consent::views {

// Makes the panel on the game's UI.
class GdprConsentPanelFactory final : public IGdprConsentPanelFactory {
public:
    // Throws ArgumentNullError for a missing argument.
    GdprConsentPanelFactory(std::shared_ptr<platform::ui::UiSystem> ui,
                            std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases,
                            std::shared_ptr<platform::render::text::TextLayouter> layouter);
    std::unique_ptr<IGdprConsentPanelView> Create() override;

private:
    // Kept for the factory's whole life because each Create call needs all three; the constructor
    // has already ruled out null.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases_;
    std::shared_ptr<platform::render::text::TextLayouter> layouter_;
};

}  // namespace corvalla::outside::consent::views
