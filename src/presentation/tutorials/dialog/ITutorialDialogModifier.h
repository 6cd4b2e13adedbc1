#pragma once

#include <vector>

#include "presentation/tutorials/TutorialType.h"

namespace corvalla::presentation::tutorials::dialog {

// What the tutorial's dialog steps ask of the dialog.
class ITutorialDialogModifier {
public:
    virtual ~ITutorialDialogModifier() = default;

    virtual void SetIsVisible(bool value) = 0;
    // Shows the texts one after another as the player continues; the dialog keeps its own copy.
    virtual void ShowDialogSteps(TutorialType tutorialType, std::vector<int> dialogTextIds) = 0;
};

}  // namespace corvalla::presentation::tutorials::dialog
