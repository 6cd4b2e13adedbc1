#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Vector.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::presentation::ui_kit::views {

// The game's look for the widgets panels and the HUD are made of: images from the UI atlas,
// labels in the game's colours, buttons with a caption. One place keeps them alike.
class WidgetBuilder {
public:
    static constexpr std::string_view kUiAtlas = "Ui";

    static constexpr platform::core::Color kBrown{0.357f, 0.227f, 0.161f, 1.0f};
    static constexpr platform::core::Color kCream{1.0f, 0.973f, 0.906f, 1.0f};
    static constexpr platform::core::Color kTerracotta{0.776f, 0.404f, 0.275f, 1.0f};
    static constexpr platform::core::Color kMustard{0.91f, 0.706f, 0.255f, 1.0f};
    static constexpr platform::core::Color kTeal{0.2f, 0.541f, 0.541f, 1.0f};

    WidgetBuilder(std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases,
                  std::shared_ptr<platform::render::text::TextLayouter> layouter);

    // A sprite of the UI atlas, or null when it is missing.
    const platform::render::Sprite* Sprite(std::string_view name) const;

    // Images take no pointer hits unless asked.
    std::shared_ptr<platform::ui::Image> AddImage(platform::ui::UiElement& parent, std::string name,
                                                  const platform::ui::RectTransform& placement,
                                                  std::string_view sprite = {},
                                                  platform::core::Color color = platform::core::Color::White()) const;
    // Rich text, centred, one line unless wrap.
    std::shared_ptr<platform::ui::Label> AddLabel(platform::ui::UiElement& parent, std::string name,
                                                  const platform::ui::RectTransform& placement, float fontSize,
                                                  platform::core::Color color = kBrown, bool bold = false,
                                                  bool wrap = false) const;
    // A button on a sprite with an optional caption label as its child "Caption".
    std::shared_ptr<ReactiveButton> AddButton(platform::ui::UiElement& parent, std::string name,
                                              const platform::ui::RectTransform& placement, std::string_view sprite,
                                              std::string_view caption = {}, float fontSize = 44.0f) const;

    const std::shared_ptr<platform::render::text::TextLayouter>& Layouter() const { return layouter_; }
    const std::shared_ptr<const platform::render::SpriteAtlasRegistry>& Atlases() const { return atlases_; }

private:
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases_;
    std::shared_ptr<platform::render::text::TextLayouter> layouter_;
};

}  // namespace corvalla::presentation::ui_kit::views
