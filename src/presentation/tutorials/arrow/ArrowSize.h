#pragma once

namespace corvalla::presentation::tutorials::arrow {

// The size of the arrow's input hole, looked up in the arrow configuration.
enum class ArrowSize : int {
    Square = 0,
    Wide = 1,
};

}  // namespace corvalla::presentation::tutorials::arrow
