#pragma once

#include <cmath>

namespace corvalla::platform::render {

// Where a world draw falls in the frame: by sorting layer, then order in the layer, then y
// (a lower y is nearer the viewer, so it is drawn later and ends up in front).
struct SortKey {
    int sortingLayer = 0;
    int order = 0;
    float y = 0.0f;

    // A strict weak order even for NaN y (treated as 0), so sorting can never misbehave.
    static bool DrawsBefore(const SortKey& a, const SortKey& b) {
        if (a.sortingLayer != b.sortingLayer) {
            return a.sortingLayer < b.sortingLayer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        float ay = std::isnan(a.y) ? 0.0f : a.y;
        float by = std::isnan(b.y) ? 0.0f : b.y;
        return ay > by;
    }
};

}  // namespace corvalla::platform::render
