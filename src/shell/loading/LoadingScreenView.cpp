/*
 * Builds the loading screen's canvas and drives its progress bar. Create assembles the elements
 * into a local Parts and hands it to the private constructor, which moves them into the members
 * and empties the bar. After that SetProgress reaches the fill image through fillTarget_, while
 * the dots animate through their own update. The view keeps a plain pointer to the UI system,
 * which must still exist when Destroy removes a live canvas.
 */
#include "shell/loading/LoadingScreenView.h"

#include <algorithm>
#include <cmath>

#include "foundation/layout/ProgressbarView.h"
#include "platform/core/Errors.h"
#include "platform/render/Rgba8.h"

namespace corvalla::shell::loading {
namespace {

using platform::core::Color;
using platform::core::Vector2;
using platform::render::Rgba8;
using platform::ui::Image;
using platform::ui::ImageType;
using platform::ui::Label;
using platform::ui::RectTransform;
namespace text = platform::render::text;

// The art's palette.
constexpr Color KCream = Rgba8{246, 231, 200, 255}.ToColor();
constexpr Color KCreamLight = Rgba8{252, 243, 224, 255}.ToColor();
constexpr Color KTerracotta = Rgba8{200, 98, 60, 255}.ToColor();
constexpr Color KBrown = Rgba8{91, 58, 41, 255}.ToColor();
constexpr Color KMustard = Rgba8{226, 170, 58, 255}.ToColor();

// Canvas units of the 1080 x 1920 reference screen.
constexpr Vector2 KBarSize{720.0f, 84.0f};
// Margin on each side between bar and fill, which leaves the fill 720 - 28 = 692 wide and 84 - 28
// = 56 high.
constexpr float KBarInset = 14.0f;
constexpr float KBandHeight = 150.0f;

}  // namespace

// Carries the elements from Create to the constructor. Another element the view should keep needs
// a field here, a class member and an entry in the constructor's initialiser list.
struct LoadingScreenView::Parts {
    platform::ui::UiSystem* ui = nullptr;
    std::shared_ptr<platform::ui::Canvas> canvas;
    std::shared_ptr<Label> title;
    std::shared_ptr<Label> subtitle;
    std::shared_ptr<Image> bar;
    std::shared_ptr<Image> fill;
    std::shared_ptr<LoadingDots> dots;
};

namespace {

// Callers pass the result straight on, since AddImage and LoadingDots both accept a null sprite.
const platform::render::Sprite* Find(const platform::render::SpriteAtlasRegistry& atlases, std::string_view name) {
    return atlases.FindSprite(LoadingScreenView::KUiAtlas, name);
}

std::shared_ptr<Image> AddImage(platform::ui::UiElement& parent, std::string name, const RectTransform& t,
                                Color color, const platform::render::Sprite* sprite = nullptr) {
    auto image = parent.CreateChild<Image>(std::move(name));
    image->SetTransform(t);
    image->SetColor(color);
    // Images let pointer events through by default; Create switches this back on for the backdrop
    // alone.
    image->SetRaycastTarget(false);
    if (sprite != nullptr) {
        image->SetSprite(sprite);
        // Only the horizontal borders decide: left 12 and right 12 give Sliced, while a sprite
        // with just top and bottom borders stays Simple.
        image->SetType(sprite->border.left + sprite->border.right > 0 ? ImageType::Sliced : ImageType::Simple);
    }
    return image;
}

// Rich text and wrapping are off, so the content appears literally and on one line. The layouter
// is taken by value because Create shares the same one between both labels.
std::shared_ptr<Label> AddLabel(platform::ui::UiElement& parent, std::shared_ptr<text::TextLayouter> layouter,
                                std::string name, std::string_view content, const RectTransform& t,
                                float fontSize, Color color, bool bold) {
    auto label = parent.CreateChild<Label>(std::move(layouter), std::move(name));
    label->SetTransform(t);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetRichText(false);
    label->SetWordWrap(false);
    label->SetAlignment(text::HorizontalAlignment::Center, text::VerticalAlignment::Middle);
    label->SetText(content);
    return label;
}

// Awning bands along the top and bottom edges, with a thin darker rule on their inner side.
void AddBands(platform::ui::UiElement& root) {
    // Raising anchorMin to the top edge collapses the vertical stretch, so sizeDelta.y becomes the
    // height itself, while an x of 0 keeps the full width.
    RectTransform top = RectTransform::Stretch();
    top.anchorMin = {0.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    top.sizeDelta = {0.0f, KBandHeight};
    AddImage(root, "TopBand", top, KTerracotta);
    // The same transform is reused for the rule: moved down by the band's 150 units, it covers 150
    // to 160 below the top edge.
    top.anchoredPosition = {0.0f, -KBandHeight};
    top.sizeDelta = {0.0f, 10.0f};
    AddImage(root, "TopRule", top, KMustard);

    RectTransform bottom = RectTransform::Stretch();
    bottom.anchorMax = {1.0f, 0.0f};
    bottom.pivot = {0.5f, 0.0f};
    bottom.sizeDelta = {0.0f, KBandHeight * 0.6f};
    AddImage(root, "BottomBand", bottom, KTerracotta);
    // Mirrors the top with a lower band: 150 * 0.6 = 90 units high, with the rule from 90 to 100
    // above the bottom edge.
    bottom.anchoredPosition = {0.0f, KBandHeight * 0.6f};
    bottom.sizeDelta = {0.0f, 10.0f};
    AddImage(root, "BottomRule", bottom, KMustard);
}

}  // namespace

std::unique_ptr<LoadingScreenView> LoadingScreenView::Create(platform::ui::UiSystem& ui,
                                                             const platform::render::SpriteAtlasRegistry& atlases,
                                                             std::shared_ptr<text::TextLayouter> layouter) {
    // Checked before the canvas is created, so a throw leaves nothing behind on the UI system.
    if (!layouter) {
        throw platform::core::ArgumentNullError("layouter");
    }
    Parts parts;
    parts.ui = &ui;
    parts.canvas = ui.CreateScreenCanvas("LoadingScreen", KSortOrder);
    auto& root = *parts.canvas;

    // The backdrop takes pointer events so nothing below it is touched while loading.
    auto backdrop = AddImage(root, "Background", RectTransform::Stretch(), KCream);
    backdrop->SetRaycastTarget(true);
    AddImage(root, "Glow", RectTransform::At({0.5f, 0.5f}, {900.0f, 900.0f}, {0.0f, 180.0f}), KCreamLight,
             Find(atlases, "effect/flash"));
    AddBands(root);

    AddImage(root, "Plate", RectTransform::At({0.5f, 0.5f}, {300.0f, 300.0f}, {0.0f, 400.0f}), Color::White(),
             Find(atlases, "area/Dining"))
        ->SetPreserveAspect(true);
    parts.title = AddLabel(root, layouter, "Title", KTitle,
                           RectTransform::At({0.5f, 0.5f}, {1000.0f, 220.0f}, {0.0f, 120.0f}), 180.0f, KBrown, true);
    parts.subtitle = AddLabel(root, layouter, "Subtitle", KSubtitle,
                              RectTransform::At({0.5f, 0.5f}, {1000.0f, 80.0f}, {0.0f, -40.0f}), 54.0f, KTerracotta,
                              false);

    parts.bar = AddImage(root, "ProgressBar", RectTransform::At({0.5f, 0.5f}, KBarSize, {0.0f, -300.0f}),
                         Color::White(), Find(atlases, "progress/frame"));
    // White shows the frame sprite in its own colours; without the sprite the bar would be a plain
    // white block, so it turns brown.
    if (parts.bar->GetSprite() == nullptr) {
        parts.bar->SetColor(KBrown);
    }
    // A plain fill: the frame's well is square, and a stretched rounded sprite would squash its caps.
    parts.fill = AddImage(*parts.bar, "Fill", RectTransform::Stretch(KBarInset, KBarInset, KBarInset, KBarInset),
                          KMustard);
    // Filled draws only a share of the image, so progress uncovers it from the left while its
    // rectangle keeps its size.
    parts.fill->SetType(ImageType::Filled);
    parts.fill->SetFillMethod(platform::ui::FillMethod::Horizontal);
    parts.fill->SetFillOrigin(platform::ui::FillOrigin::Left);

    parts.dots = root.CreateChild<LoadingDots>(Find(atlases, "button/round_terracotta"), Color::White(), 44.0f);
    parts.dots->SetAnchoredPosition({0.0f, -430.0f});
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<LoadingScreenView>(new LoadingScreenView(std::move(parts)));
}

// fillTarget_ is built from the member fill_, as parts.fill has been moved from by then. This
// relies on the class declaring fill_ before fillTarget_.
LoadingScreenView::LoadingScreenView(Parts parts)
    : ui_(parts.ui),
      canvas_(std::move(parts.canvas)),
      title_(std::move(parts.title)),
      subtitle_(std::move(parts.subtitle)),
      bar_(std::move(parts.bar)),
      fill_(std::move(parts.fill)),
      dots_(std::move(parts.dots)),
      fillTarget_(fill_) {
    SetProgress(0.0);
}

LoadingScreenView::~LoadingScreenView() {
    Destroy();
}

void LoadingScreenView::SetProgress(double progress) {
    // NaN is tested first because std::clamp would hand it back unchanged; 1.4 becomes 1 and -0.2
    // becomes 0.
    progress_ = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
    fillTarget_.SetFloat(foundation::layout::ProgressbarView::KFillProperty, static_cast<float>(progress_));
}

// Keeps the canvas on the UI system, so the screen can be shown again, unlike after Destroy.
void LoadingScreenView::SetVisible(bool visible) {
    canvas_->SetActive(visible);
}

void LoadingScreenView::Destroy() {
    // The destructor calls this too, so an earlier explicit call must make the second one return
    // here. canvas_ is not reset, which keeps this test valid.
    if (canvas_->IsDestroyed()) {
        return;
    }
    ui_->RemoveCanvas(*canvas_);
    canvas_->Destroy();
}

}  // namespace corvalla::shell::loading
