/*
 * Turns the polled mouse and touch state of one frame into pointer calls on the UI system and
 * hands a single flag back to the input. Mouse and touches share presses_, keyed by pointer id: an
 * entry is made when a press begins, read in each frame it is pumped, and erased in the frame the
 * press ends. That stored answer, not the current position, decides who owns a running press.
 */
#include "platform/ui/UiInputBridge.h"

#include "platform/core/Errors.h"

namespace corvalla::platform::ui {

UiInputBridge::UiInputBridge(std::shared_ptr<engine::Input> input, std::shared_ptr<UiSystem> ui)
    : input_(core::RequireNotNull(std::move(input), "input")), ui_(core::RequireNotNull(std::move(ui), "ui")) {}

void UiInputBridge::Pump() {
    // Both halves run before their results are combined. Calling them inside the || would skip the
    // touches whenever the mouse is over the UI.
    bool mouseOverUi = PumpMouse();
    bool touchOverUi = PumpTouches();
    input_->SetPointerOverUi(mouseOverUi || touchOverUi);
}

bool UiInputBridge::PumpMouse() {
    engine::Input& input = *input_;
    if (!input.HasMouse()) {
        return false;
    }
    core::Vector2 position = input.MousePosition();
    bool tookAny = false;
    // Moves are sent only when the position changed. mouseSeen_ forces the first one, when
    // lastMouse_ does not hold a real mouse position yet.
    if (!mouseSeen_ || position.x != lastMouse_.x || position.y != lastMouse_.y) {
        bool took = ui_->PointerMove(kMousePointer, position);
        tookAny = tookAny || took;
    }
    mouseSeen_ = true;
    lastMouse_ = position;

    if (input.WasMouseButtonPressed(engine::MouseButton::Left)) {
        // A press and its release within one frame reach the UI as a click.
        bool took = ui_->PointerDown(kMousePointer, position);
        presses_[kMousePointer] = took;
    }
    // Both flags are copied out before the entry is erased, because the return value still needs
    // them in the frame of the release.
    auto press = presses_.find(kMousePointer);
    bool pressing = press != presses_.end();
    bool pressTaken = pressing && press->second;
    if (pressing && !input.IsMouseButtonHeld(engine::MouseButton::Left)) {
        ui_->PointerUp(kMousePointer, position);
        presses_.erase(press);
    }

    core::Vector2 scroll = input.ScrollDelta();
    if (scroll.x != 0.0f || scroll.y != 0.0f) {
        bool took = ui_->Wheel(position, scroll);
        tookAny = tookAny || took;
    }
    if (pressing) {
        // While a press lasts (and in the frame it ends), it decides who owns the pointer.
        return pressTaken;
    }
    return tookAny || ui_->IsPointerOverUi(position);
}

bool UiInputBridge::PumpTouches() {
    engine::Input& input = *input_;
    bool anyTaken = false;
    for (int index = 0; index < input.TouchCount(); ++index) {
        const engine::Touch& touch = input.GetTouch(index);
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                bool took = ui_->PointerDown(touch.fingerId, touch.position);
                presses_[touch.fingerId] = took;
                break;
            }
            case engine::TouchPhase::Moved:
                ui_->PointerMove(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Stationary:
                break;
            case engine::TouchPhase::Ended:
                ui_->PointerUp(touch.fingerId, touch.position);
                break;
            case engine::TouchPhase::Canceled:
                ui_->PointerCancel(touch.fingerId);
                break;
        }
        // Looked up after the switch, so a touch that began in this frame counts at once. One that
        // ended is still counted here and only then erased.
        auto press = presses_.find(touch.fingerId);
        if (press != presses_.end()) {
            anyTaken = anyTaken || press->second;
            if (engine::TouchPhaseExtensions::IsFinished(touch.phase)) {
                presses_.erase(press);
            }
        }
    }
    return anyTaken;
}

}  // namespace corvalla::platform::ui
