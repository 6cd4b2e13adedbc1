/*
 * Validates the arrow settings once, at construction, so that lookups work on a list whose entries
 * are usable and which holds the pairs the tutorial needs. The constructor checks each entry first
 * and then searches for each required pair; a failure in either pass throws, so no half-valid
 * object exists. GetSize scans the same list in order.
 */
#include "presentation/tutorials/config/TutorialArrowConfig.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials::config {

using arrow::ArrowSize;
using arrow::ArrowSpace;

namespace {

// A value outside the named ones becomes "?", so a message can still be built for it, as in
// "(Canvas, ?)" when GetSize is asked for an unknown size.
std::string Describe(ArrowSpace space, ArrowSize size) {
    const char* spaceName = space == ArrowSpace::Canvas   ? "Canvas"
                            : space == ArrowSpace::Sprite ? "Sprite"
                                                          : "?";
    const char* sizeName = size == ArrowSize::Square ? "Square" : size == ArrowSize::Wide ? "Wide" : "?";
    return std::string("(") + spaceName + ", " + sizeName + ")";
}

// An enum can hold a number that matches no enumerator, for example after a cast, so the type
// alone proves nothing.
bool IsKnown(ArrowSpace space) {
    return space == ArrowSpace::Canvas || space == ArrowSpace::Sprite;
}

bool IsKnown(ArrowSize size) {
    return size == ArrowSize::Square || size == ArrowSize::Wide;
}

}  // namespace

TutorialArrowConfig::TutorialArrowConfig(std::vector<ArrowSetting> arrowSettings)
    : arrowSettings_(std::move(arrowSettings)) {
    for (const auto& setting : arrowSettings_) {
        if (!IsKnown(setting.Space()) || !IsKnown(setting.ArrowSize())) {
            // The raw numbers go into the message, since Describe would reduce an unknown value to
            // "?".
            throw platform::core::InvalidOperationError(
                "An arrow setting names a space or size the game does not know: " +
                std::to_string(static_cast<int>(setting.Space())) + ", " +
                std::to_string(static_cast<int>(setting.ArrowSize())));
        }
        const auto size = setting.Size();
        // Infinity would pass the test against 0, so finiteness is checked as well; {120, 0} fails
        // on its height.
        if (!std::isfinite(size.x) || !std::isfinite(size.y) || !(size.x > 0.0f) || !(size.y > 0.0f)) {
            throw platform::core::InvalidOperationError("The arrow setting " +
                                                        Describe(setting.Space(), setting.ArrowSize()) +
                                                        " needs a width and height above 0");
        }
    }
    // The settings the tutorial's steps show the arrow with.
    for (const auto& [space, size] :
         {std::pair{ArrowSpace::Sprite, ArrowSize::Square}, std::pair{ArrowSpace::Canvas, ArrowSize::Wide},
          std::pair{ArrowSpace::Canvas, ArrowSize::Square}}) {
        bool found = false;
        for (const auto& setting : arrowSettings_) {
            // Duplicates of a pair pass this check; GetSize then answers with the earliest one.
            found = found || (setting.Space() == space && setting.ArrowSize() == size);
        }
        if (!found) {
            throw platform::core::InvalidOperationError("The arrow settings lack " + Describe(space, size) +
                                                        ", which the tutorial shows");
        }
    }
}

platform::core::Vector2 TutorialArrowConfig::GetSize(ArrowSpace space, ArrowSize arrowSize) const {
    for (const auto& setting : arrowSettings_) {
        if (setting.Space() == space && setting.ArrowSize() == arrowSize) {
            return setting.Size();
        }
    }
    // Still reachable after a successful construction: (Sprite, Wide) is a known pair that the
    // constructor does not demand.
    throw platform::core::InvalidOperationError("No arrow setting matches " + Describe(space, arrowSize));
}

}  // namespace corvalla::presentation::tutorials::config
