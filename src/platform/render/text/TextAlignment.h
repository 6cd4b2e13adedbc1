/*
 * Choices for placing lines across their box and the whole text block down it.
 */
#pragma once

namespace corvalla::platform::render::text {

enum class HorizontalAlignment : int {
    Left = 0,
    Center = 1,
    Right = 2,
};

enum class VerticalAlignment : int {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

}  // namespace corvalla::platform::render::text
