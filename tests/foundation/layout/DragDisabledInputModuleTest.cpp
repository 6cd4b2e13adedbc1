/*
 * Tests an input module that turns a press into a drag once the pointer has moved far enough, so
 * that the button underneath is not clicked. A frame first goes through Process, which tracks the
 * press and its start, and then ProcessDrag acts on the result by sending requests to the event
 * system. The fake logs these requests in order, and an open debug panel switches the special
 * handling off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/layout/DragDisabledInputModule.h"

namespace corvalla::foundation::layout {
namespace {

// An event system with one button the press may have selected; records what the module asks.
class FakeEventSystem final : public IDragInputEventSystem {
public:
    // Drops the selection as well, which is why a test has to set buttonSelected after the frame
    // that begins the press.
    void SelectModule() override {
        buttonSelected = false;
        calls.push_back("select module");
    }
    bool HasForeignSelection() const override { return buttonSelected; }
    void SendExitAndUpToSelection() override { calls.push_back("exit+up"); }
    void ReleaseDragTargets() override {
        buttonSelected = false;
        calls.push_back("release");
    }

    bool buttonSelected = false;
    std::vector<std::string> calls;
};

class DragDisabledInputModuleTest : public testing::Test {
protected:
    static constexpr float kThreshold = 10.0f;

    void Frame(bool held, float x, bool debugPanelOpen = false) {
        // With y fixed at 0, the distance moved is simply the difference in x.
        module.Process({held, {x, 0}}, kThreshold, debugPanelOpen);
    }

    // Must stay declared before the module, whose initialiser uses it; members are initialised in
    // order of declaration.
    std::shared_ptr<FakeEventSystem> events = std::make_shared<FakeEventSystem>();
    DragDisabledInputModule module{events};
};

TEST_F(DragDisabledInputModuleTest, PressThatBecomesADragNeverClicksTheButton) {
    Frame(false, 0);
    Frame(true, 100);
    events->buttonSelected = true;  // the press landed on a button
    // Drops what the first two frames logged, so that the list compared below holds just the
    // requests of the drag.
    events->calls.clear();
    Frame(true, 110);
    EXPECT_FALSE(module.IsDragging()) << "exactly the threshold is not yet a drag";
    EXPECT_FALSE(module.ProcessDrag(false));

    Frame(true, 110.5f);
    EXPECT_TRUE(module.IsDragging());
    EXPECT_EQ(module.DragStartPosition(), (platform::core::Vector2{100, 0}));
    EXPECT_TRUE(module.ProcessDrag(false));
    // The order matters: releasing clears the selection, and after that there would be no button
    // left to receive exit and up.
    EXPECT_EQ(events->calls, (std::vector<std::string>{"exit+up", "release"}));

    // Back over the start the press is still a drag; with nothing selected only the targets go.
    Frame(true, 100);
    events->calls.clear();
    EXPECT_TRUE(module.ProcessDrag(false));
    EXPECT_EQ(events->calls, (std::vector<std::string>{"release"}));

    Frame(false, 100);
    EXPECT_FALSE(module.IsDragging());
    EXPECT_EQ(events->calls.back(), "select module");
}

TEST_F(DragDisabledInputModuleTest, EachPressMeasuresFromItsOwnStart) {
    Frame(true, 0);
    Frame(false, 0);
    Frame(true, 500);
    // 5 units from the new start at 500. Measured from the first press at 0, it would be 505 and
    // count as a drag.
    Frame(true, 505);
    EXPECT_FALSE(module.IsDragging());
    EXPECT_EQ(module.DragStartPosition(), (platform::core::Vector2{500, 0}));
}

TEST_F(DragDisabledInputModuleTest, DebugPanelKeepsTheStandardBehaviour) {
    Frame(false, 0, true);
    Frame(true, 0, true);
    // 50 units is well past the threshold, yet no drag starts and the event system is not asked
    // for anything while the panel is open.
    Frame(true, 50, true);
    EXPECT_FALSE(module.IsDragging());
    EXPECT_TRUE(events->calls.empty());

    // Closed mid-press: the drag counts from where the press began.
    Frame(true, 50);
    EXPECT_TRUE(module.IsDragging());
    // Passing true turns drag handling off for this call even though a drag is in progress, so
    // nothing is released.
    EXPECT_FALSE(module.ProcessDrag(true));
    EXPECT_TRUE(events->calls.empty());
}

}  // namespace
}  // namespace corvalla::foundation::layout
