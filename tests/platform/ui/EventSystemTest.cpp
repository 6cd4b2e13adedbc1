/*
 * Feeds presses, moves, releases and cancels into a UiSystem and checks which elements hear of
 * them and in what order. Probes on the canvas write to one shared log, which TakeLog returns and
 * empties, so each check sees only what came since the last one. The hit test picks the front
 * element under the pointer, and its events go to the nearest ancestor that handles them. Buttons
 * and hit areas are watched through subscriptions instead, and exceptions from handlers end up in
 * errors_.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HitArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/InvertedMask.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerHandlers.h"

namespace corvalla::platform::ui {
namespace {

using testing::Place;

using Log = std::vector<std::string>;

// An image that writes every event it receives into a shared log as "name:event".
class Probe : public Image,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    Probe(std::string name, std::shared_ptr<Log> log) : Image(std::move(name)), log_(std::move(log)) {}

    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnPointerEnter(const PointerEvent&) override { Write("enter"); }
    void OnPointerExit(const PointerEvent&) override { Write("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Write("begin-drag"); }
    void OnDrag(const PointerEvent&) override { Write("drag"); }
    void OnEndDrag(const PointerEvent&) override { Write("end-drag"); }

private:
    void Write(const char* event) { log_->push_back(Name() + ":" + event); }
    std::shared_ptr<Log> log_;
};

// Touch pointers at 1080 x 1920 with the reference scaler: canvas units are screen pixels.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        ui_.SetScreenSize({1080, 1920});
        ui_.SetErrorHandler(
            [this](const std::string& where, std::exception_ptr) { errors_.push_back(where); });
    }

    std::shared_ptr<Probe> AddProbe(const std::shared_ptr<UiElement>& parent, const char* name,
                                    render::RectF rect) {
        // The rectangle is x, y, width and height, measured from the parent's corner: an element
        // at 10, 10 in a parent at 100, 100 starts at 110, 110 on the screen.
        return Place(parent->CreateChild<Probe>(name, log_), rect);
    }

    // A press and release at one point.
    void Tap(core::Vector2 p, int pointer = 1) {
        ui_.PointerDown(pointer, p);
        ui_.PointerUp(pointer, p);
    }

    Log TakeLog() {
        Log taken = *log_;
        // The log is emptied in place and not replaced, because the probes hold the same object.
        log_->clear();
        return taken;
    }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    // Declared before ui_ and so destroyed after it, since the error handler in ui_ writes here.
    std::vector<std::string> errors_;
    UiSystem ui_;
    // Has to stay below ui_: members are initialised in the order of declaration, and ui_ makes
    // the canvas.
    std::shared_ptr<Canvas> canvas_ = ui_.CreateScreenCanvas("Screen");
};

TEST_F(EventSystemTest, TheTopMostTargetTakesTheWholeTap) {
    AddProbe(canvas_, "below", {100, 100, 200, 200});
    AddProbe(canvas_, "above", {150, 150, 200, 200});
    // The number sorts the canvases: 1 puts this one in front of the fixture's canvas, and -1 puts
    // the next one behind it.
    auto overlay = ui_.CreateScreenCanvas("Overlay", 1);
    auto popup = AddProbe(overlay, "popup", {500, 500, 100, 100});
    auto hidden = ui_.CreateScreenCanvas("Hidden", -1);  // added last, sorted first
    AddProbe(hidden, "hidden", {0, 0, 1080, 1920});

    Tap({200, 200});
    // The point lies in both probes, which cover 100 to 300 and 150 to 350. Only the later sibling
    // hears of the tap, and a touch enters with the press and exits with the release.
    EXPECT_EQ(TakeLog(), (Log{"above:enter", "above:down", "above:up", "above:click", "above:exit"}));
    Tap({120, 120});
    EXPECT_EQ(TakeLog(), (Log{"below:enter", "below:down", "below:up", "below:click", "below:exit"}));
    Tap({550, 550});
    // Entry 1 is the press, since entry 0 is the enter that comes before it.
    EXPECT_EQ(TakeLog().at(1), "popup:down");
    Tap({900, 900});
    EXPECT_EQ(TakeLog().at(1), "hidden:down");
}

TEST_F(EventSystemTest, RaycastTargetsWithoutHandlersBlockAndOthersLetThePointerThrough) {
    auto button = AddProbe(canvas_, "button", {100, 100, 200, 200});
    // The blocker covers the left half of the button and the decoration the right half. Both are
    // added later and so lie in front.
    auto blocker = Place(canvas_->CreateChild<Image>("blocker"), {100, 100, 100, 200});
    auto decoration = Place(canvas_->CreateChild<Image>("decoration"), {200, 100, 100, 200});
    decoration->SetRaycastTarget(false);

    ui_.PointerDown(1, {150, 150});
    // The blocker handles no events, but as a raycast target it still stops the pointer before the
    // button.
    EXPECT_TRUE(log_->empty());
    EXPECT_TRUE(ui_.PointerUp(1, {150, 150}));  // the UI took it, though nothing answered
    Tap({250, 150});
    EXPECT_EQ(TakeLog().at(1), "button:down");

    blocker->SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(TakeLog().at(1), "button:down");
    EXPECT_FALSE(ui_.PointerDown(2, {900, 900}));  // nothing there: the world's press
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorWithAHandler) {
    auto card = AddProbe(canvas_, "card", {100, 100, 300, 300});
    auto icon = Place(card->CreateChild<Image>("icon"), {10, 10, 50, 50});
    Tap({120, 120});
    EXPECT_EQ(TakeLog(), (Log{"card:enter", "card:down", "card:up", "card:click", "card:exit"}));
    // The hit test names the icon itself; only the events move up to the card.
    EXPECT_EQ(ui_.Raycast({120, 120}), icon);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdInReferencePixels) {
    struct Case {
        core::Vector2 screen;
        float move;
        bool drags;
    };
    // 10 reference pixels: 10 screen pixels at the reference size, 5 at half size.
    for (const Case& c : {Case{{1080, 1920}, 9, false}, Case{{1080, 1920}, 10, true},
                          Case{{540, 960}, 4, false}, Case{{540, 960}, 6, true}}) {
        // At half size the threshold of 10 shrinks to 5 screen pixels, so 4 stays a tap and 6
        // drags. At full size a move of exactly 10 already drags.
        SCOPED_TRACE(::testing::Message() << c.screen.x << " wide, moved " << c.move);
        ui_.SetScreenSize(c.screen);
        auto probe = AddProbe(canvas_, "p", {0, 0, 1080, 1920});
        ui_.PointerDown(1, {100, 100});
        ui_.PointerMove(1, {100 + c.move, 100});
        EXPECT_EQ(ui_.Events().IsDragging(1), c.drags);
        ui_.PointerUp(1, {100 + c.move, 100});
        // A drag costs the click, and the release is reported before the end of the drag.
        Log expected =
            c.drags ? Log{"p:enter", "p:down", "p:begin-drag", "p:drag", "p:up", "p:end-drag", "p:exit"}
                    : Log{"p:enter", "p:down", "p:up", "p:click", "p:exit"};
        EXPECT_EQ(TakeLog(), expected);
        // The canvas is shared by all cases, so each one removes its probe before the next adds
        // its own.
        probe->Destroy();
    }
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedElementAndNoDrag) {
    // The slides below cover 100 pixels and would pass the usual threshold of 10, and a drag would
    // hide the rule about where the release happens.
    ui_.SetDragThresholdReferencePixels(1000);  // no drags here
    AddProbe(canvas_, "a", {100, 100, 100, 100});
    AddProbe(canvas_, "b", {200, 100, 100, 100});
    ui_.PointerDown(1, {150, 150});
    ui_.PointerMove(1, {250, 150});
    ui_.PointerUp(1, {250, 150});
    // The touch enters b on the way but gives it no down or up. The release goes to a, which took
    // the press, and as it happened over b there is no click.
    EXPECT_EQ(TakeLog(), (Log{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

    // Sliding off and back on still clicks.
    ui_.PointerDown(1, {150, 150});
    ui_.PointerMove(1, {250, 150});
    ui_.PointerMove(1, {160, 150});
    ui_.PointerUp(1, {160, 150});
    // The log runs a:enter, a:down, a:exit, b:enter, b:exit, a:enter, a:up, a:click, so the click
    // is entry 7.
    EXPECT_EQ(TakeLog().at(7), "a:click");
}

TEST_F(EventSystemTest, APressThatBecomesADragOfAnotherElementReleasesItWithoutAClick) {
    // The list handles drags and the button inside it does not, so the press goes to the button
    // and the drag to the list around it.
    auto list = AddProbe(canvas_, "list", {0, 0, 1080, 1920});
    auto button = Place(list->CreateChild<Button>("button"), {100, 100, 200, 100});
    int clicks = 0;
    int releases = 0;
    auto c = button->Clicked().Subscribe([&] { ++clicks; });
    auto r = button->Released().Subscribe([&] { ++releases; });

    ui_.PointerDown(1, {150, 150});
    EXPECT_TRUE(button->IsPressed());
    // A move of 30 pixels is past the threshold of 10, though the pointer is still inside the
    // button.
    ui_.PointerMove(1, {150, 180});
    EXPECT_EQ(releases, 1);  // let go as soon as the drag began
    EXPECT_FALSE(button->IsPressed());
    // Going back to the point of the press shows that the drag itself rules out the click,
    // wherever the finger is lifted.
    ui_.PointerMove(1, {150, 150});
    ui_.PointerUp(1, {150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    // No down or up for the list, as the button took the press. It gets one drag event along with
    // the begin and one for the move back.
    EXPECT_EQ(TakeLog(),
              (Log{"list:enter", "list:begin-drag", "list:drag", "list:drag", "list:end-drag", "list:exit"}));
}

TEST_F(EventSystemTest, CanvasGroupsPassThePointerThroughOrMakeClicksInactive) {
    auto under = AddProbe(canvas_, "under", {0, 0, 1080, 1920});
    auto group = canvas_->CreateChild<CanvasGroup>();
    // The group fills the canvas, so the button's rectangle counts from the canvas corner.
    group->SetTransform(RectTransform::Stretch());
    auto button = Place(group->CreateChild<Button>(), {100, 100, 200, 100});
    int clicks = 0;
    int inactive = 0;
    auto c = button->Clicked().Subscribe([&] { ++clicks; });
    auto i = button->InactiveClicked().Subscribe([&] { ++inactive; });

    // The button still receives the tap but reports it as an inactive click.
    group->SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(inactive, 1);
    EXPECT_TRUE(log_->empty());  // the button still stops the pointer

    // The hit test now skips the group with all its content, so the tap lands on the probe behind
    // it.
    group->SetBlocksRaycasts(false);
    Tap({150, 150});
    EXPECT_EQ(inactive, 1);
    EXPECT_EQ(TakeLog().at(1), "under:down");

    // Both switches go back on, to show that the button answers normally again.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InvertedMaskPassesTapsInItsHoleAndBlocksTheRest) {
    AddProbe(canvas_, "target", {100, 100, 100, 100});
    AddProbe(canvas_, "other", {400, 100, 100, 100});
    auto blocker = canvas_->CreateChild<InvertedMask>();
    blocker->SetTransform(RectTransform::Stretch());
    // The hole covers 90 to 210 in both directions, 10 more than the target on each side. It is a
    // plain element that lends the mask its rectangle.
    auto hole = Place(canvas_->CreateChild<UiElement>("hole"), {90, 90, 120, 120});
    blocker->SetHole(hole);

    Tap({150, 150});
    EXPECT_EQ(TakeLog().at(1), "target:down");
    // This point is on the other probe but outside the hole, so the mask takes the tap.
    Tap({450, 150});
    EXPECT_TRUE(log_->empty());

    hole->SetActive(false);  // no hole: everything is blocked
    Tap({150, 150});
    EXPECT_TRUE(log_->empty());
}

TEST_F(EventSystemTest, MasksClipHitsToo) {
    auto mask = Place(canvas_->CreateChild<Mask>(), {100, 100, 100, 100});
    // Measured from the mask, this spans 50 to 250 across the screen, of which the mask leaves 100
    // to 200.
    AddProbe(mask, "inside", {-50, 0, 200, 100});
    Tap({150, 150});
    EXPECT_EQ(TakeLog().at(1), "inside:down");
    // At x = 80 the tap is inside the probe's own rectangle but left of the mask.
    Tap({80, 150});
    EXPECT_TRUE(log_->empty());
}

TEST_F(EventSystemTest, MousePointerHoversAndTouchEntersOnlyWhilePressed) {
    AddProbe(canvas_, "a", {100, 100, 100, 100});
    ui_.PointerMove(kMousePointerId, {150, 150});
    ui_.PointerMove(kMousePointerId, {160, 150});
    ui_.PointerDown(kMousePointerId, {160, 150});
    ui_.PointerUp(kMousePointerId, {160, 150});
    ui_.PointerMove(kMousePointerId, {500, 500});
    // The mouse had entered by hovering, so the press adds no second enter and the release no
    // exit; the exit comes when it moves away. The second move stayed inside and logged nothing.
    EXPECT_EQ(TakeLog(), (Log{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));

    ui_.PointerMove(3, {150, 150});  // a touch that never went down
    EXPECT_TRUE(log_->empty());
}

TEST_F(EventSystemTest, CancelledPressesAndHiddenElementsGiveNoClick) {
    auto a = AddProbe(canvas_, "a", {100, 100, 100, 100});
    ui_.PointerDown(1, {150, 150});
    ui_.PointerCancel(1);
    // A cancel still gives the pressed element its up and exit, so it is not left pressed, but no
    // click.
    EXPECT_EQ(TakeLog(), (Log{"a:enter", "a:down", "a:up", "a:exit"}));

    ui_.PointerDown(1, {150, 150});
    a->SetActive(false);
    ui_.PointerUp(1, {150, 150});
    // Exit comes before up here, unlike in a normal tap, because the hidden element is no longer
    // under the pointer when the touch ends.
    EXPECT_EQ(TakeLog(), (Log{"a:enter", "a:down", "a:exit", "a:up"}));  // released, never clicked
}

TEST_F(EventSystemTest, AThrowingHandlerIsReportedAndTheEventGoesOn) {
    auto area = Place(canvas_->CreateChild<HitArea>(), {100, 100, 100, 100});
    // The press handler throws, and the release that follows must still make a click on the same
    // area, with a single error reported.
    auto boom = area->PointerDowns().Subscribe([](const PointerEvent&) { throw std::runtime_error("boom"); });
    int clicks = 0;
    auto c = area->Clicks().Subscribe([&](const PointerEvent&) { ++clicks; });
    Tap({150, 150});
    EXPECT_EQ(errors_, (std::vector<std::string>{"input event"}));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace corvalla::platform::ui
