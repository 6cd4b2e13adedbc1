#pragma once

#include <optional>

#include "platform/render/RectF.h"

namespace corvalla::platform::ui {

// What an element takes over from the elements above it, worked out by each layout: canvas
// group alpha and flags, and the clip rectangle of the masks around it (canvas units).
struct InheritedState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<render::RectF> clip;
};

}  // namespace corvalla::platform::ui
