#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InvertedMask.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"

namespace corvalla::platform::ui {
namespace {

using testing::ColorNear;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::Place;
using testing::ToColor;

class UiDrawTest : public testing::UiScene {
protected:
    std::shared_ptr<Image> AddImage(const std::shared_ptr<UiElement>& parent, render::RectF rect,
                                    render::Rgba8 color) {
        auto image = Place(parent->CreateChild<Image>(), rect);
        image->SetColor(ToColor(color));
        return image;
    }
};

TEST_F(UiDrawTest, ButtonShowsItsStateColourWhereItStands) {
    auto button = Place(canvas_->CreateChild<Button>(), {40, 30, 40, 20});
    button->SetColor(ToColor(kRed));
    render::Image normal = Frame();
    EXPECT_TRUE(ColorNear(At(normal, 60, 40), kRed));
    EXPECT_TRUE(ColorNear(At(normal, 60, 55), kBlack));  // just above it
    EXPECT_TRUE(ColorNear(At(normal, 35, 40), kBlack));  // just left of it

    // Pressed (the touch sits on it): the pressed tint, 0.78 of the colour.
    ui_.PointerDown(1, {60, 40});
    EXPECT_TRUE(ColorNear(At(Frame(), 60, 40), {199, 0, 0, 255}));
    ui_.PointerUp(1, {60, 40});

    // Sprite swap shows the pressed sprite instead.
    button->SetTransition(ButtonTransition::SpriteSwap);
    button->SetColor(ToColor(kWhite));
    button->SetSprite(&SolidSprite(kBlue));
    button->SetPressedSprite(&SolidSprite(kGreen));
    EXPECT_TRUE(ColorNear(At(Frame(), 60, 40), kBlue));
    ui_.PointerDown(1, {60, 40});
    EXPECT_TRUE(ColorNear(At(Frame(), 60, 40), kGreen));
    ui_.PointerUp(1, {60, 40});

    // An override sprite (an inactive look) wins over the swap.
    button->SetInteractable(false);
    button->SetOverrideSprite(&SolidSprite(kRed));
    EXPECT_TRUE(ColorNear(At(Frame(), 60, 40), kRed));
}

TEST_F(UiDrawTest, LabelDrawsItsTextInsideItsRectangleWithItsAlignment) {
    auto label = Place(canvas_->CreateChild<Label>(layouter_), {20, 40, 120, 40});
    label->SetFontSize(20);
    label->SetColor(ToColor(kGreen));
    label->SetText("\u2588\u2588 \u2588\u2588");
    label->SetAlignment(render::text::HorizontalAlignment::Center, render::text::VerticalAlignment::Middle);
    render::Image frame = Frame();

    int green = 0;
    float sumX = 0;
    float sumY = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            render::Rgba8 p = At(frame, x, y);
            if (p.g > 128) {
                ++green;
                sumX += static_cast<float>(x);
                sumY += static_cast<float>(y);
                EXPECT_TRUE(x >= 20 && x < 140 && y >= 40 && y < 80)
                    << "text pixel outside at " << x << ", " << y;
            }
        }
    }
    ASSERT_GT(green, 100);
    EXPECT_NEAR(sumX / static_cast<float>(green), 80.0f, 3.0f);  // centred across
    EXPECT_NEAR(sumY / static_cast<float>(green), 60.0f, 5.0f);  // and up and down

    // The text's area in canvas units covers the same pixels.
    render::RectF text = label->TextCanvasRect();
    EXPECT_GT(text.width, 20.0f);
    EXPECT_LT(text.x, 80.0f);
    EXPECT_GT(text.Right(), 80.0f);
}

TEST_F(UiDrawTest, LabelStaysSharpAtTheScreensPixelSize) {
    CanvasScaler half;
    half.mode = CanvasScaleMode::ConstantPixelSize;
    half.scaleFactor = 0.5f;
    canvas_->SetScaler(half);
    auto label = Place(canvas_->CreateChild<Label>(layouter_), {0, 0, 320, 240});
    label->SetFontSize(40);
    label->SetText("Cash");
    // Laid out in screen pixels: a 40-unit font at half scale is a 20 px font.
    EXPECT_FLOAT_EQ(label->TextScale(), 0.5f);
    EXPECT_EQ(label->Layout().Runs().front().pixelSize, 20);
}

TEST_F(UiDrawTest, MasksClipTheirChildrenAndNestedMasksClipToTheOverlap) {
    auto outer = Place(canvas_->CreateChild<Mask>(), {20, 20, 60, 60});
    auto wide = AddImage(outer, {-20, 10, 200, 10}, kRed);             // reaches far past the mask
    auto inner = Place(outer->CreateChild<Mask>(), {40, 30, 60, 40});  // sticks out to the right
    AddImage(inner, {-100, -100, 400, 400}, kBlue);
    render::Image frame = Frame();

    EXPECT_TRUE(ColorNear(At(frame, 25, 35), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 15, 35), kBlack));  // left of the outer mask
    EXPECT_TRUE(ColorNear(At(frame, 70, 65), kBlue));   // inside both
    EXPECT_TRUE(ColorNear(At(frame, 85, 65), kBlack));  // inside the inner only: cut by the outer
    EXPECT_TRUE(ColorNear(At(frame, 50, 65), kBlack));  // inside the outer, left of the inner

    // A mask that shrinks to nothing hides its children entirely.
    outer->SetSizeDelta({0, 0});
    EXPECT_TRUE(ColorNear(At(Frame(), 25, 35), kBlack));
    (void)wide;
}

TEST_F(UiDrawTest, InvertedMaskCoversAllButItsHole) {
    AddImage(canvas_, {0, 0, kWidth, kHeight}, kRed);
    auto hole = Place(canvas_->CreateChild<UiElement>("Hole"), {60, 40, 40, 30});
    auto overlay = canvas_->CreateChild<InvertedMask>();
    overlay->SetTransform(RectTransform::Stretch());
    overlay->SetColor(ToColor(kBlue));
    overlay->SetHole(hole);
    render::Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 80, 55), kRed));   // in the hole
    EXPECT_TRUE(ColorNear(At(frame, 61, 41), kRed));   // its corner
    EXPECT_TRUE(ColorNear(At(frame, 58, 55), kBlue));  // beside it
    EXPECT_TRUE(ColorNear(At(frame, 80, 72), kBlue));  // above it
    EXPECT_TRUE(ColorNear(At(frame, 5, 5), kBlue));

    // Without an active hole the overlay covers everything.
    hole->SetActive(false);
    EXPECT_TRUE(ColorNear(At(Frame(), 80, 55), kBlue));
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto outer = canvas_->CreateChild<CanvasGroup>();
    outer->SetTransform(RectTransform::Stretch());
    outer->SetAlpha(0.5f);
    AddImage(outer, {0, 0, 40, 40}, kWhite);
    auto inner = outer->CreateChild<CanvasGroup>();
    inner->SetTransform(RectTransform::Stretch());
    inner->SetAlpha(0.5f);
    AddImage(inner, {50, 0, 40, 40}, kWhite);
    render::Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 20, 20), {128, 128, 128, 255}));
    EXPECT_TRUE(ColorNear(At(frame, 70, 20), {64, 64, 64, 255}));
}

TEST_F(UiDrawTest, CanvasesDrawBySortOrderAndElementsByHierarchy) {
    auto top = ui_.CreateScreenCanvas("Top", 5);
    auto bottom = ui_.CreateScreenCanvas("Bottom", -1);  // added later, drawn first
    for (const auto& c : {top, bottom}) {
        CanvasScaler pixels;
        pixels.mode = CanvasScaleMode::ConstantPixelSize;
        c->SetScaler(pixels);
    }
    AddImage(top, {0, 0, 40, 40}, kRed);
    AddImage(bottom, {0, 0, 80, 40}, kBlue);
    auto first = AddImage(canvas_, {100, 0, 40, 40}, kGreen);
    AddImage(canvas_, {100, 0, 20, 40}, kWhite);
    render::Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 20, 20), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 60, 20), kBlue));
    EXPECT_TRUE(ColorNear(At(frame, 110, 20), kWhite));  // the later sibling on top
    EXPECT_TRUE(ColorNear(At(frame, 130, 20), kGreen));

    first->SetAsLastSibling();
    EXPECT_TRUE(ColorNear(At(Frame(), 110, 20), kGreen));
}

TEST_F(UiDrawTest, NestedCanvasWithItsOwnSortingDrawsAboveHigherCanvases) {
    auto cover = ui_.CreateScreenCanvas("Cover", 5);
    CanvasScaler pixels;
    pixels.mode = CanvasScaleMode::ConstantPixelSize;
    cover->SetScaler(pixels);
    AddImage(cover, {0, 0, kWidth, kHeight}, kBlue);
    auto nested = Place(canvas_->CreateChild<Canvas>("Arrow"), {20, 20, 20, 20});
    AddImage(nested, {0, 0, 20, 20}, kRed);
    EXPECT_TRUE(ColorNear(At(Frame(), 30, 30), kBlue));

    nested->SetOverrideSorting(true);
    nested->SetSortOrder(10);
    EXPECT_TRUE(ColorNear(At(Frame(), 30, 30), kRed));
    EXPECT_EQ(ui_.Raycast({30, 30})->Parent(), nested);
}

TEST_F(UiDrawTest, FilledAndSlicedImagesDrawTheirPart) {
    auto horizontal = AddImage(canvas_, {0, 0, 40, 40}, kRed);
    horizontal->SetType(ImageType::Filled);
    horizontal->SetFillAmount(0.5f);
    auto radial = AddImage(canvas_, {50, 0, 40, 40}, kGreen);
    radial->SetType(ImageType::Filled);
    radial->SetFillMethod(FillMethod::Radial360);
    radial->SetFillOrigin(FillOrigin::RadialTop);
    radial->SetFillAmount(0.25f);  // clockwise from the top: the top-right quarter
    auto sliced = AddImage(canvas_, {0, 60, 64, 32}, kWhite);
    sliced->SetSprite(&SolidSprite(kGreen, 16, 16, {4, 4, 4, 4}, kRed));
    sliced->SetType(ImageType::Sliced);
    render::Image frame = Frame();

    EXPECT_TRUE(ColorNear(At(frame, 10, 20), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 30, 20), kBlack));
    EXPECT_TRUE(ColorNear(At(frame, 80, 30), kGreen));
    EXPECT_TRUE(ColorNear(At(frame, 60, 30), kBlack));
    EXPECT_TRUE(ColorNear(At(frame, 80, 10), kBlack));
    // The border keeps its 4 pixels however wide the image is.
    EXPECT_TRUE(ColorNear(At(frame, 1, 76), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 6, 76), kGreen));
    EXPECT_TRUE(ColorNear(At(frame, 32, 76), kGreen));
    EXPECT_TRUE(ColorNear(At(frame, 62, 76), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 32, 90), kRed));
}

TEST_F(UiDrawTest, WorldCanvasDrawsThroughItsCameraWhileScreenCanvasesKeepTheirScale) {
    auto camera = std::make_shared<render::Camera>(render::PixelRect{0, 0, kWidth, kHeight}, 6.0f);
    auto world = ui_.CreateWorldCanvas("World", camera);
    world->SetSizeDelta({100, 100});
    world->SetWorldScale(0.01f);  // one world unit square, centred at the origin
    AddImage(world, {0, 0, 100, 100}, kRed);
    AddImage(canvas_, {0, 0, 10, 10}, kGreen);
    // 10 pixels per world unit, the origin at the frame's centre.
    render::Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 80, 60), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 87, 60), kBlack));

    camera->SetOrthographicSize(3.0f);  // zoom in: the world canvas doubles, the HUD stays
    frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 87, 60), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 5, 5), kGreen));
    EXPECT_TRUE(ColorNear(At(frame, 12, 5), kBlack));
}

TEST_F(UiDrawTest, WorldCanvasIsCutAndHitOnlyInsideItsCamerasView) {
    // The camera shows the left half of the frame, 10 pixels per unit, centred on x = 40.
    auto camera = std::make_shared<render::Camera>(render::PixelRect{0, 0, 80, kHeight}, 6.0f);
    auto world = ui_.CreateWorldCanvas("World", camera);
    world->SetSizeDelta({200, 100});
    world->SetWorldPosition({4.0f, 0.0f});  // x 3..5: pixels 70..90, half outside the view
    auto image = AddImage(world, {0, 0, 200, 100}, kRed);
    render::Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, 75, 60), kRed));
    EXPECT_TRUE(ColorNear(At(frame, 85, 60), kBlack));
    EXPECT_EQ(ui_.Raycast({75, 60}), image);
    EXPECT_EQ(ui_.Raycast({85, 60}), nullptr);
}

}  // namespace
}  // namespace corvalla::platform::ui
