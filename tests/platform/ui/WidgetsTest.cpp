/*
 * Drives the widgets through a simulated scene: a test builds elements under canvas_, feeds
 * pointer, wheel and time steps into ui_, then reads back rectangles and the values its
 * subscriptions collected. Rectangles are {x, y, width, height} with y growing upwards, so a list
 * that hangs from the top edge grows towards smaller y. The list tests read the layout straight
 * after the setters, while the scroll tests call ui_.Update where time has to pass or a shrunken
 * content has to settle.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalList.h"

namespace corvalla::platform::ui {
namespace {

using testing::Place;

class WidgetsTest : public testing::UiScene {
protected:
    // Press and release share pointer id 1 and the same point, so nothing moves in between and the
    // pair counts as a click, not a drag.
    void Tap(core::Vector2 p) {
        ui_.PointerDown(1, p);
        ui_.PointerUp(1, p);
    }
};

// Subscribing to InteractableChanged delivers the current value at once, which is why the expected
// list begins with true before a setter has run. A tap reaches one of the two click streams: the
// one made while disabled raises inactive, the one made after enabling again raises clicks, so
// both end at 1.
TEST_F(WidgetsTest, ButtonSeparatesInteractableAndInactiveClicks) {
    auto button = Place(canvas_->CreateChild<Button>(), {0, 0, 50, 50});
    std::vector<bool> changes;
    int clicks = 0;
    int inactive = 0;
    auto a = button->InteractableChanged().Subscribe([&](bool v) { changes.push_back(v); });
    auto b = button->Clicked().Subscribe([&] { ++clicks; });
    auto c = button->InactiveClicked().Subscribe([&] { ++inactive; });

    button->SetInteractable(false);
    button->SetInteractable(false);  // no change, no news
    Tap({10, 10});
    button->SetInteractable(true);
    Tap({10, 10});
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(inactive, 1);
}

TEST_F(WidgetsTest, ButtonBoundToACommandFollowsItsCanExecute) {
    auto button = Place(canvas_->CreateChild<Button>(), {0, 0, 50, 50});
    rx::ReactiveProperty<bool> canBuy{false};
    auto command = std::make_shared<rx::ReactiveCommand<rx::Unit>>(canBuy);
    int executed = 0;
    auto e = command->Subscribe([&] { ++executed; });
    // From here the button takes its interactable state from the command, and so from canBuy. The
    // first tap falls while canBuy is false and must not execute; the second does, hence one
    // execution.
    auto binding = button->BindCommand(command);
    EXPECT_FALSE(button->Interactable());
    Tap({10, 10});
    canBuy.SetValue(true);
    EXPECT_TRUE(button->Interactable());
    Tap({10, 10});
    EXPECT_EQ(executed, 1);

    // Once the binding is gone the button no longer follows the command, so turning canBuy off
    // leaves it interactable.
    binding->Dispose();
    canBuy.SetValue(false);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(WidgetsTest, VerticalListStacksChildrenAndFitsItsHeight) {
    auto list = canvas_->CreateChild<VerticalList>();
    list->SetTransform(RectTransform::At({0, 1}, {100, 0}));  // top-left, height from the content
    list->SetPadding({.left = 5, .right = 5, .top = 10, .bottom = 20});
    list->SetSpacing(4);
    list->SetFitHeightToContent(true);
    auto first = list->CreateChild<UiElement>("first");
    first->SetSizeDelta({0, 30});
    // An inactive child must add neither its height nor a second spacing; if it were counted, the
    // list would be 504 taller.
    auto hidden = list->CreateChild<UiElement>("hidden");
    hidden->SetSizeDelta({0, 500});
    hidden->SetActive(false);
    auto second = list->CreateChild<UiElement>("second");
    second->SetSizeDelta({0, 40});

    // 10 + 30 + 4 + 40 + 20 below the canvas's top edge (120).
    EXPECT_EQ(list->CanvasRect(), (render::RectF{0, 16, 100, 104}));
    // Children are placed downwards from the list's top edge at 120: first sits at 120 - 10 - 30 =
    // 80, second at 80 - 4 - 40 = 36. Both are 100 - 5 - 5 = 90 wide although their own width
    // delta is 0, since the list sets the width.
    EXPECT_EQ(first->CanvasRect(), (render::RectF{5, 80, 90, 30}));
    EXPECT_EQ(second->CanvasRect(), (render::RectF{5, 36, 90, 40}));

    // Labels as tall as their wrapped text.
    list->SetControlChildHeight(true);
    // With child height control on, the label gets the height its text needs at the inner width of
    // 90, while the plain elements keep their 30 and 40. The total checked below relies on both.
    auto label = list->CreateChild<Label>(layouter_);
    label->SetFontSize(12);
    label->SetText("one two three four five six seven eight nine ten eleven twelve");
    float textHeight = label->PreferredHeight(90);
    EXPECT_GT(textHeight, 30.0f);  // wraps over several lines at 90 wide
    EXPECT_NEAR(label->CanvasRect().height, textHeight, 0.01f);
    EXPECT_NEAR(list->CanvasRect().height, 10 + 30 + 4 + 40 + 4 + textHeight + 20, 0.01f);
}

TEST_F(WidgetsTest, HorizontalListLinesChildrenUpAndFitsItsWidth) {
    auto list = canvas_->CreateChild<HorizontalList>();
    list->SetTransform(RectTransform::At({0, 0}, {0, 50}, {0, 0}));  // bottom-left, width from the content
    list->SetPadding({.left = 5, .right = 7, .top = 4, .bottom = 6});
    list->SetSpacing(3);
    list->SetFitWidthToContent(true);
    auto first = list->CreateChild<UiElement>("first");
    first->SetSizeDelta({20, 0});
    auto hidden = list->CreateChild<UiElement>("hidden");
    hidden->SetSizeDelta({500, 0});
    hidden->SetActive(false);
    auto second = list->CreateChild<UiElement>("second");
    second->SetSizeDelta({30, 10});

    // 5 + 20 + 3 + 30 + 7 wide; children span the inner height (50 - 4 - 6).
    EXPECT_EQ(list->CanvasRect().width, 65.0f);
    // The second child starts at 5 + 20 + 3 = 28 from the list's left edge. Both have y = 6
    // because the bottom padding lies below them.
    EXPECT_EQ(first->CanvasRect(), (render::RectF{list->CanvasRect().x + 5, 6, 20, 40}));
    EXPECT_EQ(second->CanvasRect(), (render::RectF{list->CanvasRect().x + 28, 6, 30, 40}));

    // Children that keep their height line up in the middle, or at the bottom.
    list->SetControlChildHeight(false);
    second->SetSizeDelta({30, 10});  // the list drove it to the inner height
    // The inner height of 40 leaves 30 free around a child of 10, half of it below, so y is 21
    // when centred. Bottom alignment drops those 15.
    EXPECT_EQ(second->CanvasRect().y, 6 + 15.0f);
    list->SetChildAlignment(render::text::VerticalAlignment::Bottom);
    EXPECT_EQ(second->CanvasRect().y, 6.0f);
}

TEST_F(WidgetsTest, ToggleFlipsOnInteractableClicksAndShowsItsCheckmark) {
    auto toggle = Place(canvas_->CreateChild<Toggle>(), {0, 0, 50, 50});
    auto checkmark = toggle->CreateChild<Image>("checkmark");
    toggle->SetCheckmark(checkmark);
    // Attaching the checkmark already brings it in line with the toggle, which is off, so it is
    // hidden before the first click.
    EXPECT_FALSE(checkmark->ActiveSelf());
    std::vector<bool> states;
    auto subscription = toggle->IsOnChanged().Subscribe([&](bool on) { states.push_back(on); });

    Tap({10, 10});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->ActiveSelf());
    toggle->SetInteractable(false);
    Tap({10, 10});  // refused: stays on
    toggle->SetInteractable(true);
    Tap({10, 10});
    // The leading false is the value handed over on subscribing. The refused tap adds no entry, so
    // the last tap switches from on to off.
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(checkmark->ActiveSelf());
}

TEST_F(WidgetsTest, ScrollRectMovesItsContentWithinItsEdges) {
    auto scroll = Place(canvas_->CreateChild<ScrollRect>(), {0, 0, 100, 100});
    // With inertia the content would go on gliding after the release, and the exact positions
    // below would not hold.
    scroll->SetInertia(false);
    auto content = scroll->CreateChild<VerticalList>();
    content->SetTransform(RectTransform::At({0, 1}, {100, 0}));
    content->SetFitHeightToContent(true);
    std::vector<std::shared_ptr<Button>> rows;
    for (int i = 0; i < 5; ++i) {
        rows.push_back(content->CreateChild<Button>("row " + std::to_string(i)));
        rows.back()->SetSizeDelta({0, 60});
    }
    scroll->SetContent(content);
    // Five rows of 60 make the content 300 high in a viewport of 100, which leaves 200 to scroll.
    // Position 1 is the top end, 0 the bottom end.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    // A drag that starts on a row scrolls the list and clicks nothing.
    int clicks = 0;
    auto c = rows[0]->Clicked().Subscribe([&] { ++clicks; });
    ui_.PointerDown(1, {50, 90});
    ui_.PointerMove(1, {50, 120});
    ui_.PointerMove(1, {50, 150});
    ui_.PointerUp(1, {50, 150});
    EXPECT_EQ(clicks, 0);
    // Bottom() is y + height, which is the upper edge on screen because y grows upwards. It starts
    // at 100 and follows the pointer's whole way from 90 to 150, so no distance is lost before the
    // drag is recognised.
    EXPECT_NEAR(content->CanvasRect().Bottom(), 160.0f, 0.01f);  // moved up by 60

    // The wheel and the position never pass the bottom edge.
    ui_.Wheel({50, 50}, {0, -100});
    EXPECT_NEAR(content->CanvasRect().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->CanvasRect().Bottom(), 100.0f, 0.01f);

    // Content that shrinks below the viewport goes back to the top.
    ui_.Wheel({50, 50}, {0, -1});
    for (int i = 1; i < 5; ++i) {
        rows[static_cast<size_t>(i)]->SetActive(false);
    }
    ui_.Update(0.016f);
    EXPECT_NEAR(content->CanvasRect().Bottom(), 100.0f, 0.01f);

    // A tap on a row is a click.
    Tap({50, 70});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ScrollRectGlidesAfterAFlingAndSlowsDown) {
    auto scroll = Place(canvas_->CreateChild<ScrollRect>(), {0, 0, 100, 100});
    auto content = scroll->CreateChild<UiElement>();
    content->SetTransform(RectTransform::At({0, 1}, {100, 2000}));
    scroll->SetContent(content);
    ui_.PointerDown(1, {50, 20});
    for (int i = 1; i <= 5; ++i) {
        ui_.PointerMove(1, {50, 20.0f + 10.0f * static_cast<float>(i)});
        // Time has to pass between the moves, because the release speed is distance over time: 10
        // units per 0.1 s is about 100 per second. With 2000 units of content the glide is far
        // from the end when it is first checked.
        ui_.Update(0.1f);
    }
    ui_.PointerUp(1, {50, 70});
    float released = content->CanvasRect().y;
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    ui_.Update(0.1f);
    EXPECT_GT(content->CanvasRect().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    for (int i = 0; i < 200; ++i) {
        ui_.Update(0.1f);
    }
    // Compared exactly: after 20 more seconds the glide has to be over, not merely slow.
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

// The track runs from x = 20 to 120, so a pointer at x means (x - 20) / 100: 70 gives 0.5, 95
// gives 0.75, and 500 is clamped to 1. The press alone already sets 0.5. The leading 0 in the
// expected values is the one delivered on subscribing.
TEST_F(WidgetsTest, SliderFillFollowsItsValueAndTheDrag) {
    auto slider = Place(canvas_->CreateChild<Slider>(), {20, 10, 100, 20});
    auto fill = slider->CreateChild<Image>("Fill");
    fill->SetTransform(RectTransform::Stretch());
    slider->SetFill(fill);
    std::vector<float> values;
    auto v = slider->ValueChanged().Subscribe([&](float x) { values.push_back(x); });
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->CanvasRect(), (render::RectF{20, 10, 25, 20}));

    ui_.PointerDown(1, {70, 20});
    ui_.PointerMove(1, {95, 20});  // no threshold for a slider
    ui_.PointerMove(1, {500, 20});
    ui_.PointerUp(1, {500, 20});
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    slider->SetInteractable(false);  // a progress bar
    // At x = 30 an interactable slider would go to 0.1; a disabled one ignores the pointer but
    // still takes SetValue.
    ui_.PointerDown(1, {30, 20});
    ui_.PointerUp(1, {30, 20});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // NaN compares false with both limits, so a clamp built on comparisons would let it through to
    // the fill's width. The slider has to turn it into 0.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(WidgetsTest, LinkLabelReportsTheLinkUnderAClick) {
    auto label = Place(canvas_->CreateChild<LinkLabel>(layouter_), {0, 60, 160, 40});
    label->SetFontSize(20);
    label->SetText("<link=\"terms\">Terms</link> and more");
    std::vector<std::string> links;
    auto s = label->LinkClicked().Subscribe([&](const std::string& id) { links.push_back(id); });

    // The taps are measured from the text's own rectangle, not the label's 160 by 40, so that they
    // land on words: 5 in from the left is inside the link, 3 before the right end is inside the
    // plain text.
    render::RectF text = label->TextCanvasRect();
    Tap({text.x + 5, text.y + text.height / 2});
    Tap({text.Right() - 3, text.y + text.height / 2});  // "more" is no link
    EXPECT_EQ(links, (std::vector<std::string>{"terms"}));
}

TEST_F(WidgetsTest, HierarchyMovesAndDestroysCleanly) {
    auto a = canvas_->CreateChild<UiElement>("a");
    auto b = a->CreateChild<UiElement>("b");
    auto c = b->CreateChild<UiElement>("c");
    EXPECT_EQ(canvas_->Find("a/b/c"), c);
    // c lies below a, so taking a as its child would close a loop in the tree.
    EXPECT_THROW(c->AddChild(a), core::InvalidOperationError);
    // AddChild moves an element that already has a parent: c leaves b, which is why destroying a
    // further down does not take c along.
    canvas_->AddChild(c);
    EXPECT_EQ(c->Parent(), canvas_);
    c->SetSiblingIndex(0);
    EXPECT_EQ(canvas_->Child(0), c);

    // Destroying a also destroys b beneath it. The local pointer keeps the b object alive, so its
    // state can still be read, but it has no parent and cannot be attached again. The one child
    // left on the canvas is c.
    a->Destroy();
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(canvas_->ChildCount(), 1u);
    EXPECT_THROW(canvas_->AddChild(b), core::InvalidOperationError);
}

}  // namespace
}  // namespace corvalla::platform::ui
