#pragma once

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials::config {

// How the tutorial dialog shows its texts.
class TutorialDialogConfig {
public:
    // Throws ArgumentOutOfRangeError unless the seconds are a number of 0 or more.
    explicit TutorialDialogConfig(float textAppearSeconds) : textAppearSeconds_(textAppearSeconds) {
        if (!std::isfinite(textAppearSeconds) || textAppearSeconds < 0.0f) {
            throw platform::core::ArgumentOutOfRangeError("textAppearSeconds",
                                                          "The text's fade-in must be 0 seconds or more");
        }
    }

    // How long each text takes to fade in.
    float TextAppearSeconds() const { return textAppearSeconds_; }

private:
    float textAppearSeconds_;
};

}  // namespace corvalla::presentation::tutorials::config
