/*
 * Builds the consent panel as a tree of UI elements on its own canvas and takes it down again.
 * Create lays a dimming layer over the screen, puts a card with title, linked text and accept
 * button on it, and hands the finished canvas to the view. The view keeps the link text and the
 * button at hand besides the canvas. Two helpers give the sprites and labels a common setup.
 */
#include "outside/consent/views/GdprConsentPanelView.h"

#include <string>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/render/Rgba8.h"
#include "platform/ui/Image.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::outside::consent::views {
namespace {

using platform::core::Color;
using platform::core::Vector2;
using platform::render::Rgba8;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::RectTransform;
namespace text = platform::render::text;

// The game's palette.
constexpr Color KDim = Rgba8{43, 28, 20, 200}.ToColor();
// Cream and green are fallbacks, seen only when the atlas lacks the card or button sprite; brown
// colours the title and the text.
constexpr Color KCream = Rgba8{246, 231, 200, 255}.ToColor();
constexpr Color KBrown = Rgba8{91, 58, 41, 255}.ToColor();
constexpr Color KGreen = Rgba8{92, 160, 82, 255}.ToColor();

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vector2 KCardSize{920.0f, 860.0f};
constexpr Vector2 KButtonSize{480.0f, 140.0f};

// Dresses an image with a named sprite, or with a flat colour when the atlas has none, so the
// panel stays usable without its art.
void UseSprite(Image& image, const platform::render::SpriteAtlasRegistry& atlases, std::string_view name,
               Color fallback) {
    if (const auto* sprite = atlases.FindSprite(GdprConsentPanelView::KUiAtlas, name)) {
        image.SetSprite(sprite);
        // Side borders decide the type: 24 on the left and 24 on the right sum to 48 and give
        // Sliced, so the corners keep their shape when stretched; 0 and 0 give Simple.
        image.SetType(sprite->border.left + sprite->border.right > 0 ? ImageType::Sliced : ImageType::Simple);
        image.SetColor(Color::White());
    } else {
        image.SetColor(fallback);
    }
}

// Creates a centred label of type L and returns it as that type, which lets Create pass the
// LinkLabel on to the view without a cast.
template <class L>
std::shared_ptr<L> AddText(platform::ui::UiElement& parent, std::shared_ptr<text::TextLayouter> layouter,
                           std::string name, std::string_view content, const RectTransform& t, float fontSize,
                           Color color, bool bold) {
    auto label = parent.CreateChild<L>(std::move(layouter), std::move(name));
    label->SetTransform(t);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(text::HorizontalAlignment::Center, text::VerticalAlignment::Middle);
    label->SetText(content);
    return label;
}

}  // namespace

std::unique_ptr<GdprConsentPanelView> GdprConsentPanelView::Create(
    platform::ui::UiSystem& ui, const platform::render::SpriteAtlasRegistry& atlases,
    std::shared_ptr<text::TextLayouter> layouter) {
    if (!layouter) {
        throw platform::core::ArgumentNullError("layouter");
    }
    auto canvas = ui.CreateScreenCanvas("GdprConsentPanel", KSortOrder);
    // Nothing below the panel takes a touch while it shows.
    auto dim = canvas->CreateChild<Image>("Dim");
    dim->SetTransform(RectTransform::Stretch());
    dim->SetColor(KDim);
    dim->SetRaycastTarget(true);

    auto card = canvas->CreateChild<Image>("Card");
    // Centred, the 920 x 860 card leaves 80 units free on each side of the reference screen and
    // 530 above and below.
    card->SetTransform(RectTransform::At({0.5f, 0.5f}, KCardSize));
    card->SetRaycastTarget(true);
    UseSprite(*card, atlases, "panel/card", KCream);

    // Anchored to the middle of the card's top edge and moved 110 units down into it.
    auto title = AddText<platform::ui::Label>(
        *card, layouter, "Title", KTitle, RectTransform::At({0.5f, 1.0f}, {840.0f, 140.0f}, {0.0f, -110.0f}),
        72.0f, KBrown, true);
    title->SetRichText(false);

    auto urlText = AddText<platform::ui::LinkLabel>(
        *card, layouter, "UrlText", shell::services::localization::LocalizationService::GdprPanelContent(),
        RectTransform::At({0.5f, 0.5f}, {800.0f, 340.0f}, {0.0f, 30.0f}), 50.0f, KBrown, false);
    // The links are part of the text's markup, so rich text must be on here; the title and caption
    // are plain and have it off.
    urlText->SetRichText(true);
    urlText->SetWordWrap(true);

    auto button = card->CreateChild<presentation::ui_kit::views::ReactiveButton>("AcceptButton");
    button->SetTransform(RectTransform::At({0.5f, 0.0f}, KButtonSize, {0.0f, 150.0f}));
    UseSprite(*button, atlases, "button/green", KGreen);
    auto caption = AddText<platform::ui::Label>(*button, layouter, "Caption", KAcceptCaption,
                                                RectTransform::Stretch(), 60.0f, Color::White(), true);
    caption->SetRichText(false);
    // The caption covers the whole button, so it must let clicks through to the button beneath.
    caption->SetRaycastTarget(false);

    return std::unique_ptr<GdprConsentPanelView>(
        new GdprConsentPanelView(ui, std::move(canvas), std::move(urlText), std::move(button)));
}

GdprConsentPanelView::GdprConsentPanelView(
    platform::ui::UiSystem& ui, std::shared_ptr<platform::ui::Canvas> canvas,
    std::shared_ptr<platform::ui::LinkLabel> urlText,
    std::shared_ptr<presentation::ui_kit::views::ReactiveButton> button)
    : ui_(&ui), canvas_(std::move(canvas)), urlText_(std::move(urlText)), button_(std::move(button)) {}

GdprConsentPanelView::~GdprConsentPanelView() {
    Destroy();
}

void GdprConsentPanelView::Destroy() {
    // Makes a second call harmless: the gate calls Destroy and then drops the view, whose
    // destructor calls it again. The early return also means the UI pointer is not used once the
    // canvas is gone.
    if (canvas_->IsDestroyed()) {
        return;
    }
    ui_->RemoveCanvas(*canvas_);
    canvas_->Destroy();
}

}  // namespace corvalla::outside::consent::views
