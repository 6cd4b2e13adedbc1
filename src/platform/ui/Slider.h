#pragma once

#include <memory>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

enum class SliderDirection : int {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
};

// A value from 0 to 1 shown by a fill element (any descendant, usually an Image) that the slider
// stretches from its start edge to the value, and an optional handle placed at the value. While
// interactable, a press or drag on the slider sets the value from the pointer. A progress bar is
// a slider that is not interactable.
class Slider : public UiElement, public IPointerDownHandler, public IDragHandler {
public:
    explicit Slider(std::string name = "Slider");

    float Value() const { return value_.Value(); }
    // Clamped to 0..1; NaN counts as 0.
    void SetValue(float value);
    // The value now and each change.
    const rx::IReadOnlyReactiveProperty<float>& ValueChanged() const { return value_; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    // The element stretched to the value (its anchors are driven); null for none.
    void SetFill(std::shared_ptr<UiElement> fill);
    // The element placed at the value (its anchors are driven); null for none.
    void SetHandle(std::shared_ptr<UiElement> handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnLaidOut() override;
    void OnDestroy() override { value_.Dispose(); }

private:
    void SetFromPointer(const PointerEvent& event);
    bool Horizontal() const {
        return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    }
    bool Reversed() const {
        return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    }

    rx::ReactiveProperty<float> value_{0.0f};
    bool interactable_ = true;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::weak_ptr<UiElement> fill_;
    std::weak_ptr<UiElement> handle_;
};

}  // namespace corvalla::platform::ui
