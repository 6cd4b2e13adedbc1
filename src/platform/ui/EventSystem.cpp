/*
 * Turns raw pointer and wheel input into handler calls on UI elements. Each call hit-tests through
 * the raycaster, updates hover, then sends press, drag or click events to targets chosen when the
 * press began. State lives in one record per pointer id, holding elements weakly so that input
 * keeps none alive. Input calls made from inside a handler are refused and reported, because the
 * outer call still holds a reference to its pointer record. The results tell the caller whether
 * the UI took the input.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/ui/PointerHandlers.h"

namespace corvalla::platform::ui {

namespace {

// The element and its ancestors, the element first.
std::vector<std::shared_ptr<UiElement>> ChainOf(const std::shared_ptr<UiElement>& element) {
    // Strong references keep the elements alive while handlers run, even if one of them takes an
    // element out of the tree.
    std::vector<std::shared_ptr<UiElement>> chain;
    for (auto e = element; e; e = e->Parent()) {
        chain.push_back(e);
    }
    return chain;
}

bool Contains(const std::vector<std::shared_ptr<UiElement>>& chain, const UiElement* element) {
    return std::any_of(chain.begin(), chain.end(), [element](const auto& e) { return e.get() == element; });
}

// The element or its nearest ancestor that implements Handler.
template <class Handler>
std::shared_ptr<UiElement> FindHandler(const std::shared_ptr<UiElement>& from) {
    for (auto e = from; e; e = e->Parent()) {
        if (dynamic_cast<Handler*>(e.get()) != nullptr) {
            return e;
        }
    }
    return nullptr;
}

// Marks the event system busy for the length of one call.
class DispatchScope {
public:
    // Clears the flag on every way out, early returns included. It does not restore an earlier
    // value, so it may only be created after Enter has returned true.
    explicit DispatchScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~DispatchScope() { flag_ = false; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

EventSystem::EventSystem(Raycaster raycaster) : raycaster_(std::move(raycaster)) {
    if (!raycaster_) {
        throw core::ArgumentNullError("raycaster");
    }
}

void EventSystem::SetDragThreshold(float pixels) {
    // Zero is allowed: any movement then starts a drag.
    if (!std::isfinite(pixels) || pixels < 0.0f) {
        throw core::ArgumentOutOfRangeError("pixels", "The drag threshold must be 0 or more");
    }
    dragThreshold_ = pixels;
}

bool EventSystem::Enter(const char* operation) {
    if (!dispatching_) {
        return true;
    }
    rx::ReportError(errors_, "input event",
                    std::make_exception_ptr(core::InvalidOperationError(
                        std::string("EventSystem: ") + operation + " called from inside an event handler")));
    return false;
}

// A destroyed element receives nothing. evenIfInactive is set for exit, up and end-drag, so an
// element deactivated in the middle of a gesture still gets the event that closes it. An exception
// is reported and swallowed, so the remaining handlers and the cleanup after them still run.
template <class Handler, class Method>
void EventSystem::Send(const std::shared_ptr<UiElement>& target, Method method, const PointerEvent& event,
                       bool evenIfInactive) {
    if (!target || target->IsDestroyed() || (!evenIfInactive && !target->ActiveInHierarchy())) {
        return;
    }
    auto* handler = dynamic_cast<Handler*>(target.get());
    if (handler == nullptr) {
        return;
    }
    try {
        (handler->*method)(event);
    } catch (...) {
        rx::ReportError(errors_, "input event", std::current_exception());
    }
}

// The event is a snapshot: callers build it after updating the flags it should show, and later
// changes to the pointer do not reach it.
PointerEvent EventSystem::MakeEvent(int pointerId, const Pointer& pointer,
                                    const std::shared_ptr<UiElement>& hit, core::Vector2 delta) const {
    PointerEvent event;
    event.pointerId = pointerId;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = delta;
    event.dragging = pointer.dragging;
    event.eligibleForClick = pointer.eligibleForClick;
    event.hit = hit;
    event.pressed = pointer.pressTarget.lock();
    return event;
}

// Only the difference between the two ancestor chains is notified. Moving from one child to its
// sibling sends exit to the first and enter to the second, while their common parent hears
// nothing.
void EventSystem::UpdateHover(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                              core::Vector2 delta) {
    auto previous = pointer.hovered.lock();
    if (previous == hit) {
        return;
    }
    // Stored before any handler runs, so HoveredElement already gives the new element inside them.
    pointer.hovered = hit;
    auto oldChain = ChainOf(previous);
    auto newChain = ChainOf(hit);
    PointerEvent event = MakeEvent(pointerId, pointer, hit, delta);
    for (const auto& element : oldChain) {
        if (!Contains(newChain, element.get())) {
            Send<IPointerExitHandler>(element, &IPointerExitHandler::OnPointerExit, event, true);
        }
    }
    for (const auto& element : newChain) {
        if (!Contains(oldChain, element.get())) {
            Send<IPointerEnterHandler>(element, &IPointerEnterHandler::OnPointerEnter, event);
        }
    }
}

bool EventSystem::PointerDown(int pointerId, core::Vector2 position) {
    if (!Enter("PointerDown")) {
        return false;
    }
    if (IsPointerDown(pointerId)) {
        // Must run before the scope below is opened, or Enter would refuse it.
        PointerCancel(pointerId);  // a lost release: end the old press first
    }
    DispatchScope scope(dispatching_);
    Pointer& pointer = pointers_[pointerId];
    core::Vector2 delta = position - pointer.position;
    pointer.position = position;
    auto hit = raycaster_(position);
    // Hover comes before the press: a touch has no earlier move, and a button counts as pressed
    // only once it has been entered.
    UpdateHover(pointerId, pointer, hit, delta);

    pointer.down = true;
    pointer.dragging = false;
    pointer.eligibleForClick = true;
    pointer.pressedOverUi = hit != nullptr;
    pointer.pressPosition = position;
    // The targets are fixed here and kept for the whole press, wherever the pointer goes. Each is
    // searched for separately, so a button inside a scroll list can take the press while the list
    // becomes the drag target.
    auto downTarget = FindHandler<IPointerDownHandler>(hit);
    auto clickTarget = FindHandler<IPointerClickHandler>(hit);
    pointer.pressTarget = downTarget ? downTarget : clickTarget;
    pointer.upTarget = FindHandler<IPointerUpHandler>(hit);
    pointer.clickTarget = clickTarget;
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    Send<IPointerDownHandler>(downTarget, &IPointerDownHandler::OnPointerDown,
                              MakeEvent(pointerId, pointer, hit, delta));
    return pointer.pressedOverUi;
}

void EventSystem::BeginDrag(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                            core::Vector2 delta) {
    pointer.dragging = true;
    // Crossing the threshold rules out a click even when nothing here can be dragged.
    pointer.eligibleForClick = false;
    auto drag = pointer.dragTarget.lock();
    // The press lets go of what it pressed, unless that is what it now drags.
    auto up = pointer.upTarget.lock();
    if (up && up != drag) {
        // Reset so that Release does not send a second up event. When the same element handles
        // both, its up event waits until the real release.
        pointer.upTarget.reset();
        Send<IPointerUpHandler>(up, &IPointerUpHandler::OnPointerUp,
                                MakeEvent(pointerId, pointer, hit, delta), true);
    }
    if (drag) {
        Send<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag,
                                MakeEvent(pointerId, pointer, hit, delta));
    }
}

bool EventSystem::PointerMove(int pointerId, core::Vector2 position) {
    if (!Enter("PointerMove")) {
        return false;
    }
    DispatchScope scope(dispatching_);
    bool known = pointers_.contains(pointerId);
    if (!known && pointerId != kMousePointerId) {
        return raycaster_(position) != nullptr;  // a touch that never went down does not hover
    }
    Pointer& pointer = pointers_[pointerId];
    // The mouse's first move has no earlier position to measure from, so its delta is zero.
    core::Vector2 delta = known ? position - pointer.position : core::Vector2{};
    pointer.position = position;
    auto hit = raycaster_(position);
    UpdateHover(pointerId, pointer, hit, delta);
    if (!pointer.down) {
        return hit != nullptr;
    }
    auto drag = pointer.dragTarget.lock();
    if (!pointer.dragging) {
        float threshold = dragThreshold_;
        if (drag) {
            if (auto* handler = dynamic_cast<IDragHandler*>(drag.get());
                handler && !handler->UsesDragThreshold()) {
                threshold = 0.0f;
            }
        }
        // Measured from the press point, not the last move, so slow movement adds up: with
        // threshold 10, offsets (6, 0) and then (6, 8) start the drag on the second move.
        float moved = core::Vector2::Distance(position, pointer.pressPosition);
        // The first test keeps a zero threshold from starting a drag without movement.
        if (moved > 0.0f && moved >= threshold) {
            BeginDrag(pointerId, pointer, hit, delta);
        }
    }
    // The move that begins a drag also delivers its first OnDrag, directly after OnBeginDrag.
    if (pointer.dragging && drag) {
        Send<IDragHandler>(drag, &IDragHandler::OnDrag, MakeEvent(pointerId, pointer, hit, delta));
    }
    // While held, the answer depends on where the press began, so a press that started outside the
    // UI is not claimed when it passes over an element.
    return pointer.pressedOverUi;
}

void EventSystem::Release(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                          core::Vector2 delta, bool allowClick) {
    // Built before the flags are cleared, so handlers can still see whether this was a drag. They
    // hear up first, then click or end-drag.
    PointerEvent event = MakeEvent(pointerId, pointer, hit, delta);
    Send<IPointerUpHandler>(pointer.upTarget.lock(), &IPointerUpHandler::OnPointerUp, event, true);
    auto click = pointer.clickTarget.lock();
    // The nearest click handler under the release must be the one found at the press; releasing
    // over a different child of the same button still counts.
    if (allowClick && pointer.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click) {
        Send<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, event);
    }
    if (pointer.dragging) {
        Send<IEndDragHandler>(pointer.dragTarget.lock(), &IEndDragHandler::OnEndDrag, event, true);
    }
    pointer.down = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pressTarget.reset();
    pointer.upTarget.reset();
    pointer.clickTarget.reset();
    pointer.dragTarget.reset();
}

bool EventSystem::PointerUp(int pointerId, core::Vector2 position) {
    if (!Enter("PointerUp")) {
        return false;
    }
    DispatchScope scope(dispatching_);
    auto found = pointers_.find(pointerId);
    // A release without a known press only reports whether it lies over the UI.
    if (found == pointers_.end() || !found->second.down) {
        return raycaster_(position) != nullptr;
    }
    Pointer& pointer = found->second;
    core::Vector2 delta = position - pointer.position;
    pointer.position = position;
    auto hit = raycaster_(position);
    UpdateHover(pointerId, pointer, hit, delta);
    bool tookIt = pointer.pressedOverUi || hit != nullptr;
    Release(pointerId, pointer, hit, delta, true);
    // A lifted touch is no longer over anything, so it leaves its elements and is forgotten. The
    // mouse keeps its record for hovering and for the next delta.
    if (pointerId != kMousePointerId) {
        UpdateHover(pointerId, pointer, nullptr, {});
        pointers_.erase(pointerId);
    }
    return tookIt;
}

void EventSystem::PointerCancel(int pointerId) {
    if (!Enter("PointerCancel")) {
        return;
    }
    DispatchScope scope(dispatching_);
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        return;
    }
    Pointer& pointer = found->second;
    if (pointer.down) {
        // There is no position to hit-test, so the last hovered element stands in for the hit, and
        // no click is sent.
        Release(pointerId, pointer, pointer.hovered.lock(), {}, false);
    }
    UpdateHover(pointerId, pointer, nullptr, {});
    // Comes last, because the reference above points into this entry. The mouse's record goes too.
    pointers_.erase(pointerId);
}

bool EventSystem::Wheel(core::Vector2 position, core::Vector2 delta) {
    if (!Enter("Wheel")) {
        return false;
    }
    DispatchScope scope(dispatching_);
    auto hit = raycaster_(position);
    PointerEvent event;
    event.position = position;
    event.scrollDelta = delta;
    event.hit = hit;
    // Only the nearest scroll handler gets the wheel, but any hit counts as taken, with or without
    // a handler.
    Send<IScrollHandler>(FindHandler<IScrollHandler>(hit), &IScrollHandler::OnScroll, event);
    return hit != nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.down;
}

bool EventSystem::IsDragging(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.dragging;
}

// Stays set through a drag; null once released, for an unknown pointer, or when the element is
// gone.
std::shared_ptr<UiElement> EventSystem::PressedElement(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? found->second.pressTarget.lock() : nullptr;
}

std::shared_ptr<UiElement> EventSystem::HoveredElement(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? found->second.hovered.lock() : nullptr;
}

}  // namespace corvalla::platform::ui
