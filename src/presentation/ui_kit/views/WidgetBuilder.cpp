/*
 * Creates images, labels and buttons as children of a given parent and sets their placement and
 * look before returning them. Sprites are looked up by name in a single atlas, and the labels
 * share the layouter passed to the constructor. The builder keeps no record of what it has made,
 * so one instance can serve many parents.
 */
#include "presentation/ui_kit/views/WidgetBuilder.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::ui_kit::views {

using platform::ui::ImageType;

WidgetBuilder::WidgetBuilder(std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases,
                             std::shared_ptr<platform::render::text::TextLayouter> layouter)
    : atlases_(platform::core::RequireNotNull(std::move(atlases), "atlases")),
      layouter_(platform::core::RequireNotNull(std::move(layouter), "layouter")) {}

const platform::render::Sprite* WidgetBuilder::Sprite(std::string_view name) const {
    // An empty name means that no sprite is wanted, so the atlas is not searched.
    return name.empty() ? nullptr : atlases_->FindSprite(kUiAtlas, name);
}

std::shared_ptr<platform::ui::Image> WidgetBuilder::AddImage(platform::ui::UiElement& parent, std::string name,
                                                             const platform::ui::RectTransform& placement,
                                                             std::string_view sprite, platform::core::Color color) const {
    auto image = parent.CreateChild<platform::ui::Image>(std::move(name));
    image->SetTransform(placement);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    // Without a sprite the image is still returned, with its colour and the type it was created
    // with.
    if (const auto* found = Sprite(sprite)) {
        image->SetSprite(found);
        // Left and right borders of 12 each sum to 24, so the sprite is sliced and its ends keep
        // their width when stretched; a sum of 0 gives Simple.
        image->SetType(found->border.left + found->border.right > 0 ? ImageType::Sliced : ImageType::Simple);
    }
    return image;
}

std::shared_ptr<platform::ui::Label> WidgetBuilder::AddLabel(platform::ui::UiElement& parent, std::string name,
                                                             const platform::ui::RectTransform& placement, float fontSize,
                                                             platform::core::Color color, bool bold, bool wrap) const {
    auto label = parent.CreateChild<platform::ui::Label>(layouter_, std::move(name));
    label->SetTransform(placement);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetRichText(true);
    label->SetWordWrap(wrap);
    label->SetAlignment(platform::render::text::HorizontalAlignment::Center,
                        platform::render::text::VerticalAlignment::Middle);
    // A caption covers its whole button, so a label that took hits would lie between the pointer
    // and the button.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<ReactiveButton> WidgetBuilder::AddButton(platform::ui::UiElement& parent, std::string name,
                                                         const platform::ui::RectTransform& placement,
                                                         std::string_view sprite, std::string_view caption,
                                                         float fontSize) const {
    auto button = parent.CreateChild<ReactiveButton>(std::move(name));
    button->SetTransform(placement);
    if (const auto* found = Sprite(sprite)) {
        button->SetSprite(found);
        button->SetType(found->border.left + found->border.right > 0 ? ImageType::Sliced : ImageType::Simple);
    }
    // This is null when the atlas lacks the sprite, and DrawSprite then keeps the normal one.
    button->SetInactiveSprite(Sprite("button/grey"));
    if (!caption.empty()) {
        // Stretching the caption over the button keeps its centred text in the middle whatever the
        // button's size.
        auto label = AddLabel(*button, "Caption", platform::ui::RectTransform::Stretch(), fontSize,
                              platform::core::Color::White(), true);
        label->SetText(caption);
    }
    return button;
}

}  // namespace corvalla::presentation::ui_kit::views
