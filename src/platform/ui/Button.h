#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rx/IDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace corvalla::platform::ui {

// How a button shows its state.
enum class ButtonTransition : int {
    None = 0,
    ColorTint = 1,   // the image's colour is multiplied by the state's colour
    SpriteSwap = 2,  // the state's sprite, where one is set, replaces the image's
};

struct ButtonColors {
    core::Color normal = core::Color::White();
    core::Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};  // a mouse hovers over it
    core::Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    core::Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// An image that can be clicked. A click is a press and a release over the button with no drag
// in between. Clicks made while the button is interactable (its own flag and every canvas group
// above it) arrive on Clicked, the others on InactiveClicked, so a feature can answer a tap on a
// disabled button. The pointer streams report every press, release, enter and exit whatever the
// state; a press that turns into a drag (of a scroll list, say) releases the button at once.
class Button : public Image,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    explicit Button(std::string name = "Button");

    // The button's own flag.
    bool Interactable() const { return interactable_.Value(); }
    void SetInteractable(bool interactable) { interactable_.SetValue(interactable); }
    // The flag now and each change of it (an equal value is not published).
    const rx::IReadOnlyReactiveProperty<bool>& InteractableChanged() const { return interactable_; }
    // The own flag and every canvas group above.
    bool IsInteractableNow() const { return Interactable() && IsInteractableInHierarchy(); }

    rx::Observable<rx::Unit> Clicked() const { return clicked_; }
    rx::Observable<rx::Unit> InactiveClicked() const { return inactiveClicked_; }
    rx::Observable<PointerEvent> PressedDown() const { return down_; }
    rx::Observable<PointerEvent> Released() const { return up_; }
    rx::Observable<PointerEvent> PointerEntered() const { return enter_; }
    rx::Observable<PointerEvent> PointerExited() const { return exit_; }

    // Held down with the pointer still over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    bool IsHovered() const { return pointerInside_; }

    ButtonTransition Transition() const { return transition_; }
    void SetTransition(ButtonTransition transition) { transition_ = transition; }
    const ButtonColors& Colors() const { return colors_; }
    void SetColors(const ButtonColors& colors) { colors_ = colors; }
    // Sprite swap; null clears a state's sprite.
    void SetHighlightedSprite(const render::Sprite* sprite);
    void SetPressedSprite(const render::Sprite* sprite);
    void SetDisabledSprite(const render::Sprite* sprite);

    // Interactable follows the command's CanExecute and an interactable click executes it. The
    // binding holds both weakly; disposing it ends it.
    rx::DisposablePtr BindCommand(const std::shared_ptr<rx::ReactiveCommand<rx::Unit>>& command);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    core::Color DrawColor() const override;
    const render::Sprite* DrawSprite() const override;
    void OnDestroy() override;

private:
    enum class State : int { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
    State CurrentState() const;

    rx::ReactiveProperty<bool> interactable_{true};
    rx::Subject<rx::Unit> clicked_;
    rx::Subject<rx::Unit> inactiveClicked_;
    rx::Subject<PointerEvent> down_;
    rx::Subject<PointerEvent> up_;
    rx::Subject<PointerEvent> enter_;
    rx::Subject<PointerEvent> exit_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    ButtonColors colors_;
    std::optional<render::Sprite> highlightedSprite_;
    std::optional<render::Sprite> pressedSprite_;
    std::optional<render::Sprite> disabledSprite_;
};

}  // namespace corvalla::platform::ui
