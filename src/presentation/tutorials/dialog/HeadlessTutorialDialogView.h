/*
 * Stands in for a drawn dialog by holding its state in plain fields that can be read back. The
 * nested button turns a Press call into an event on one of two subjects, so whoever subscribed
 * through ContinueButton reacts without any input system. The view keeps one button for its whole
 * life, so subscriptions and presses meet on the same object.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/rx/Subject.h"
#include "presentation/tutorials/dialog/ITutorialDialogView.h"

namespace corvalla::presentation::tutorials::dialog {

// The dialog where nothing is drawn (no text layout): keeps what it was told, and its Continue
// button is pressed by calling Press.
class HeadlessTutorialDialogView final : public ITutorialDialogView {
public:
    class Button final : public ui_kit::IButton {
    public:
        bool Interactable() const override { return interactable_; }
        void SetInteractable(bool interactable) override { interactable_ = interactable; }
        platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override { return clicked_; }
        platform::rx::Observable<platform::rx::Unit> OnInactiveButtonClicked() const override {
            return inactiveClicked_;
        }
        // The flag is read at each press; while it is false, subscribers to OnButtonClicked hear
        // nothing.
        void Press() {
            if (interactable_) {
                clicked_.OnNext({});
            } else {
                inactiveClicked_.OnNext({});
            }
        }

    private:
        bool interactable_ = true;
        platform::rx::Subject<platform::rx::Unit> clicked_;
        platform::rx::Subject<platform::rx::Unit> inactiveClicked_;
    };

    std::shared_ptr<ui_kit::IButton> ContinueButton() const override { return button_; }
    void SetIsVisible(bool visible) override { visible_ = visible; }
    void SetTutorialText(const std::string& text) override { text_ = text; }
    float TextBubbleAlpha() const override { return alpha_; }
    void SetTextBubbleAlpha(float alpha) override { alpha_ = alpha; }

    bool Visible() const { return visible_; }
    const std::string& Text() const { return text_; }
    // Does not look at visible_: a press on a hidden dialog is still emitted, and the receiver has
    // to decide whether it counts.
    void PressContinue() { button_->Press(); }

private:
    std::shared_ptr<Button> button_ = std::make_shared<Button>();
    bool visible_ = false;
    std::string text_;
    float alpha_ = 1.0f;
};

}  // namespace corvalla::presentation::tutorials::dialog
