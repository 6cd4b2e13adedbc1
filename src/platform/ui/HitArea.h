/*
 * Each handler override passes the event it receives, unchanged, to the subject for that kind of
 * event, and the accessor for that kind exposes the same subject to subscribers. The class keeps
 * no press or drag state of its own; the order of events is whatever the event system delivers.
 * When the element is destroyed, the streams complete.
 */
#pragma once

#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// An invisible raycast target that publishes what the pointer does to it: a tap area over art
// drawn elsewhere, or an input blocker (with no subscribers it simply swallows the pointer).
class HitArea : public UiElement,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    // Without the raycast flag the raycaster would not pick this element, so no handler below
    // would be reached.
    explicit HitArea(std::string name = "HitArea") : UiElement(std::move(name)) { SetRaycastTarget(true); }

    // The return type is Observable rather than Subject, so callers can subscribe but get no
    // OnNext to publish through.
    rx::Observable<PointerEvent> PointerDowns() const { return down_; }
    rx::Observable<PointerEvent> PointerUps() const { return up_; }
    rx::Observable<PointerEvent> Clicks() const { return click_; }
    rx::Observable<PointerEvent> PointerEnters() const { return enter_; }
    rx::Observable<PointerEvent> PointerExits() const { return exit_; }
    rx::Observable<PointerEvent> DragBegins() const { return beginDrag_; }
    rx::Observable<PointerEvent> Drags() const { return drag_; }
    rx::Observable<PointerEvent> DragEnds() const { return endDrag_; }

    void OnPointerDown(const PointerEvent& event) override { down_.OnNext(event); }
    void OnPointerUp(const PointerEvent& event) override { up_.OnNext(event); }
    void OnPointerClick(const PointerEvent& event) override { click_.OnNext(event); }
    void OnPointerEnter(const PointerEvent& event) override { enter_.OnNext(event); }
    void OnPointerExit(const PointerEvent& event) override { exit_.OnNext(event); }
    // Implementing the drag interfaces makes this area the nearest drag handler for a press on it.
    // A draggable ancestor therefore does not receive that drag, even when nobody subscribes here.
    void OnBeginDrag(const PointerEvent& event) override { beginDrag_.OnNext(event); }
    void OnDrag(const PointerEvent& event) override { drag_.OnNext(event); }
    void OnEndDrag(const PointerEvent& event) override { endDrag_.OnNext(event); }

protected:
    void OnDestroy() override {
        // A subject added to this class must join this list too, or its subscribers would never
        // see completion.
        for (auto* subject : {&down_, &up_, &click_, &enter_, &exit_, &beginDrag_, &drag_, &endDrag_}) {
            subject->OnCompleted();
        }
    }

private:
    rx::Subject<PointerEvent> down_;
    rx::Subject<PointerEvent> up_;
    rx::Subject<PointerEvent> click_;
    rx::Subject<PointerEvent> enter_;
    rx::Subject<PointerEvent> exit_;
    rx::Subject<PointerEvent> beginDrag_;
    rx::Subject<PointerEvent> drag_;
    rx::Subject<PointerEvent> endDrag_;
};

}  // namespace corvalla::platform::ui
