#pragma once

#include <string>

#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// Fades and switches a whole subtree: its alpha multiplies into every element below it (and into
// nested groups' alphas); with Interactable off the buttons and sliders below ignore presses
// (clicks on them arrive as inactive clicks); with BlocksRaycasts off the pointer passes through
// the subtree to whatever lies beneath.
class CanvasGroup : public UiElement {
public:
    explicit CanvasGroup(std::string name = "CanvasGroup") : UiElement(std::move(name)) {}

    float Alpha() const { return alpha_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

protected:
    InheritedState ApplyGroup(const InheritedState& inherited) const override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace corvalla::platform::ui
