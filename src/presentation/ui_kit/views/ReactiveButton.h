#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/Button.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::ui_kit::views {

// The button of every panel, HUD and world view. A click goes to OnButtonClicked when the
// button is interactable at that moment and to OnInactiveButtonClicked when its own flag is off.
// A click that a parent group blocks (a tutorial's blocker, a fading panel) while the button's
// own flag is on goes to neither, so no refusal message appears for a tap the player could not
// make. While not interactable the button shows its inactive sprite, when it has one.
class ReactiveButton : public platform::ui::Button, public IButton {
public:
    explicit ReactiveButton(std::string name = "ReactiveButton") : Button(std::move(name)) {}

    void SetInactiveSprite(const platform::render::Sprite* sprite) { inactiveSprite_ = sprite; }

    bool Interactable() const override { return Button::Interactable(); }
    void SetInteractable(bool interactable) override;
    platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override { return clicked_; }
    platform::rx::Observable<platform::rx::Unit> OnInactiveButtonClicked() const override {
        return inactiveClicked_;
    }
    // The flag now and each change of it.
    const platform::rx::IReadOnlyReactiveProperty<bool>& OnInteractableChanged() const {
        return InteractableChanged();
    }

    void OnPointerClick(const platform::ui::PointerEvent& event) override;

protected:
    const platform::render::Sprite* DrawSprite() const override;
    void OnDestroy() override;

private:
    const platform::render::Sprite* inactiveSprite_ = nullptr;
    platform::rx::Subject<platform::rx::Unit> clicked_;
    platform::rx::Subject<platform::rx::Unit> inactiveClicked_;
};

}  // namespace corvalla::presentation::ui_kit::views
