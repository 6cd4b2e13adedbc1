#pragma once

#include <map>
#include <memory>

#include "platform/engine/Input.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::platform::ui {

// Hands the engine's input of each frame to the UI: the mouse's left button as one pointer,
// every touch as a pointer of its own (by finger), the wheel at the mouse position. It tells the
// input whether the UI took the frame's pointer (Input::SetPointerOverUi), so world input such as
// the camera leaves alone what lands on the UI: a press that began on the UI belongs to it until
// it ends, even when it moves over the world, and a press that began on the world stays the
// world's when it crosses a panel. Call Pump once a frame in the engine's input phase.
class UiInputBridge {
public:
    static constexpr int kMousePointer = -1;

    UiInputBridge(std::shared_ptr<engine::Input> input, std::shared_ptr<UiSystem> ui);

    void Pump();

private:
    bool PumpMouse();
    bool PumpTouches();

    std::shared_ptr<engine::Input> input_;
    std::shared_ptr<UiSystem> ui_;
    // Presses in progress: whether the UI took each one when it began.
    std::map<int, bool> presses_;
    bool mouseSeen_ = false;
    core::Vector2 lastMouse_;
};

}  // namespace corvalla::platform::ui
