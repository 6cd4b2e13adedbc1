/*
 * Keeps two flags from the pointer events, publishes each event after updating its flag, and
 * derives the button's look from them. DrawColor and DrawSprite both ask CurrentState anew, so no
 * stored state can go stale. Clicks are sorted by interactability at the moment they arrive, and
 * BindCommand ties that flag and the click stream to a command.
 */
#include "platform/ui/Button.h"

#include "platform/rx/CompositeDisposable.h"

namespace corvalla::platform::ui {

namespace {

// The button keeps its own copy, so the caller's sprite need not outlive the call; null gives an
// empty optional, which clears the slot.
std::optional<render::Sprite> CopyOf(const render::Sprite* sprite) {
    return sprite != nullptr ? std::optional<render::Sprite>(*sprite) : std::nullopt;
}

core::Color Multiply(core::Color a, core::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Button::Button(std::string name) : Image(std::move(name)) {}

void Button::SetHighlightedSprite(const render::Sprite* sprite) {
    highlightedSprite_ = CopyOf(sprite);
}
void Button::SetPressedSprite(const render::Sprite* sprite) {
    pressedSprite_ = CopyOf(sprite);
}
void Button::SetDisabledSprite(const render::Sprite* sprite) {
    disabledSprite_ = CopyOf(sprite);
}

// The order of the tests decides: disabled hides a press, and a press hides the hover. Group state
// comes from LaidOutState here, whereas OnPointerClick asks the hierarchy through
// IsInteractableNow.
Button::State Button::CurrentState() const {
    if (!Interactable() || !LaidOutState().interactable) {
        return State::Disabled;
    }
    if (IsPressed()) {
        return State::Pressed;
    }
    return pointerInside_ ? State::Highlighted : State::Normal;
}

// The tint multiplies alpha too: under the default disabled colour an opaque white image draws at
// 0.78 grey with alpha 0.5.
core::Color Button::DrawColor() const {
    if (transition_ != ButtonTransition::ColorTint) {
        return GetColor();
    }
    switch (CurrentState()) {
        case State::Disabled:
            return Multiply(GetColor(), colors_.disabled);
        case State::Pressed:
            return Multiply(GetColor(), colors_.pressed);
        case State::Highlighted:
            return Multiply(GetColor(), colors_.highlighted);
        case State::Normal:
        default:
            return Multiply(GetColor(), colors_.normal);
    }
}

const render::Sprite* Button::DrawSprite() const {
    // An override sprite (an inactive look set by a feature) wins over the swap.
    if (transition_ != ButtonTransition::SpriteSwap || GetOverrideSprite() != nullptr) {
        return ActiveSprite();
    }
    // Stays null in the normal state; that and a state without a sprite both fall back to the
    // active sprite.
    const std::optional<render::Sprite>* swap = nullptr;
    switch (CurrentState()) {
        case State::Disabled:
            swap = &disabledSprite_;
            break;
        case State::Pressed:
            swap = &pressedSprite_;
            break;
        case State::Highlighted:
            swap = &highlightedSprite_;
            break;
        case State::Normal:
        default:
            break;
    }
    return swap != nullptr && *swap ? &**swap : ActiveSprite();
}

void Button::OnPointerDown(const PointerEvent& event) {
    // Set before publishing, so a subscriber that reads IsPressed sees the new state.
    pointerDown_ = true;
    down_.OnNext(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    pointerDown_ = false;
    up_.OnNext(event);
}

void Button::OnPointerEnter(const PointerEvent& event) {
    pointerInside_ = true;
    enter_.OnNext(event);
}

void Button::OnPointerExit(const PointerEvent& event) {
    // pointerDown_ is left alone, so sliding back in while still held shows the pressed look
    // again.
    pointerInside_ = false;
    exit_.OnNext(event);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractableNow()) {
        clicked_.OnNext(rx::Unit{});
    } else {
        inactiveClicked_.OnNext(rx::Unit{});
    }
}

void Button::OnDestroy() {
    clicked_.OnCompleted();
    inactiveClicked_.OnCompleted();
    down_.OnCompleted();
    up_.OnCompleted();
    enter_.OnCompleted();
    exit_.OnCompleted();
    interactable_.Dispose();
}

rx::DisposablePtr Button::BindCommand(const std::shared_ptr<rx::ReactiveCommand<rx::Unit>>& command) {
    auto binding = std::make_shared<rx::CompositeDisposable>();
    if (command == nullptr) {
        return binding;
    }
    // shared_from_this throws unless a shared_ptr already owns the button. The callbacks capture
    // weak pointers so that a subscription keeps neither side alive.
    std::weak_ptr<Button> button = std::static_pointer_cast<Button>(shared_from_this());
    std::weak_ptr<rx::ReactiveCommand<rx::Unit>> weakCommand = command;
    binding->Add(command->CanExecute().Subscribe([button](bool canExecute) {
        if (auto b = button.lock()) {
            b->SetInteractable(canExecute);
        }
    }));
    binding->Add(Clicked().Subscribe([weakCommand] {
        if (auto c = weakCommand.lock()) {
            c->Execute();
        }
    }));
    return binding;
}

}  // namespace corvalla::platform::ui
