/*
 * Shared helpers for the skeleton tests: a sample skeleton in JSON, functions that parse it, and a
 * draw target that stores meshes instead of drawing them. Tests build a SkeletonInstance from the
 * parsed data and may pass the recording target to its Draw to inspect the geometry. Many expected
 * values in those tests are worked out from the sample's numbers, so the two have to change
 * together.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/ISkeletonDrawTarget.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace corvalla::platform::skeleton::testing {

// A small figure: a body with an arm and a hat slot, two skins over a default skin, and two
// animations whose keys cover linear and stepped curves.
inline constexpr const char* kTestSkeleton = R"({
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 1, "rotation": 5, "length": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm", "color": "ff000080" },
    { "name": "hat", "bone": "body" }
  ],
  "skins": {
    "default": { "body": { "body": { "region": "shared/body", "width": 2, "height": 2 } } },
    "A": {
      "arm": { "arm": { "region": "a/arm", "x": 0.5, "width": 1, "height": 0.2 } },
      "hat": { "hat": { "region": "a/hat", "y": 1.2, "width": 1, "height": 0.4 } }
    },
    "B": {
      "arm": { "arm": { "region": "b/arm", "x": 0.5, "width": 1, "height": 0.2, "color": "00ff00" } },
      "body": null
    }
  },
  "animations": {
    "Swing": {
      "duration": 3,
      "bones": {
        "arm": {
          "rotate": [ { "time": 0.5, "angle": 10 }, { "time": 1.5, "angle": 30, "curve": "stepped" },
                      { "time": 2, "angle": 50 } ],
          "translate": [ { "time": 0, "x": 0 }, { "time": 1, "x": 2, "y": -1 } ],
          "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 2, "x": 3, "y": 2 } ]
        }
      },
      "slots": {
        "hat": { "attachment": [ { "time": 1, "name": "hat" }, { "time": 2, "name": null } ] },
        "arm": { "color": [ { "time": 0, "color": "000000" }, { "time": 1, "color": "ffffffff" } ] }
      }
    },
    "Turn": {
      "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } }
    }
  }
})";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A parse error
// therefore marks the test as failed, with the loader's message, but the test runs on with
// whatever data the result holds.
inline std::shared_ptr<const SkeletonData> LoadOrFail(const std::string& text) {
    auto result = SkeletonLoader::Parse(text);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.data;
}

// Parses the text again on each call, so tests do not share a data object.
inline std::shared_ptr<const SkeletonData> TestSkeleton() {
    return LoadOrFail(kTestSkeleton);
}

// Remembers every mesh it is given.
class RecordingDrawTarget : public ISkeletonDrawTarget {
public:
    // Holds its own copies, because the string view and spans passed to DrawTriangles merely refer
    // to the caller's memory.
    struct Mesh {
        std::string region;
        std::vector<SkeletonVertex> vertices;
        std::vector<int> indices;
    };

    void DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                       std::span<const int> indices) override {
        meshes.push_back(
            {std::string(region), {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }

    // One entry per DrawTriangles call, in call order. Nothing clears the list, so a second Draw
    // into the same target adds to it.
    std::vector<Mesh> meshes;
};

}  // namespace corvalla::platform::skeleton::testing
