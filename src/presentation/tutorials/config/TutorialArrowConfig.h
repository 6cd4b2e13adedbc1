#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "presentation/tutorials/arrow/ArrowSize.h"
#include "presentation/tutorials/arrow/ArrowSpace.h"

namespace corvalla::presentation::tutorials::config {

// The sizes of the tutorial arrow's input hole: per space and size name, the width and height of
// the hole (canvas units on the UI, world units in the world).
class TutorialArrowConfig {
public:
    class ArrowSetting {
    public:
        ArrowSetting(arrow::ArrowSpace space, arrow::ArrowSize arrowSize, platform::core::Vector2 size)
            : space_(space), arrowSize_(arrowSize), size_(size) {}

        arrow::ArrowSpace Space() const { return space_; }
        arrow::ArrowSize ArrowSize() const { return arrowSize_; }
        platform::core::Vector2 Size() const { return size_; }

    private:
        arrow::ArrowSpace space_;
        arrow::ArrowSize arrowSize_;
        platform::core::Vector2 size_;
    };

    // Throws InvalidOperationError for a size that is not above 0 in both directions, a space or
    // size name the game does not know, or when a setting the tutorial shows is missing: (Sprite,
    // Square), (Canvas, Wide) and (Canvas, Square).
    explicit TutorialArrowConfig(std::vector<ArrowSetting> arrowSettings);

    const std::vector<ArrowSetting>& ArrowSettings() const { return arrowSettings_; }

    // The size of the first setting of that space and size; InvalidOperationError when none matches.
    platform::core::Vector2 GetSize(arrow::ArrowSpace space, arrow::ArrowSize arrowSize) const;

private:
    std::vector<ArrowSetting> arrowSettings_;
};

}  // namespace corvalla::presentation::tutorials::config
