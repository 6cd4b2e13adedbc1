#pragma once

namespace corvalla::presentation::tutorials::arrow {

// Where the tutorial arrow is drawn: on the UI (hung under an element or at a position) or as a
// sprite in the world.
enum class ArrowSpace : int {
    Canvas = 0,
    Sprite = 1,
};

}  // namespace corvalla::presentation::tutorials::arrow
