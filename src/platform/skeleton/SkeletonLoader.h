#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace corvalla::platform::skeleton {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  // null when loading failed
    std::string error;                         // where and what, empty on success
    bool Ok() const { return data != nullptr; }
};

// Reads skeleton files (bones, slots, skins, animations). Broken input never throws: the result
// carries a message that names the place in the file, e.g.
//   animations.WalkingFront.bones.legLeft.rotate[2].time: 0.3 is not after the previous key (0.4)
//
// Format (every key not listed is an error; every number must be finite):
//   {
//     "version": 1,                                         optional, 1 if given
//     "bones": [                                            parents before children
//       { "name": "root" },
//       { "name": "hips", "parent": "root", "x": 0, "y": 0.8, "rotation": 0,
//         "scaleX": 1, "scaleY": 1, "length": 0.1 }          all but name optional
//     ],
//     "slots": [                                            draw order, back to front
//       { "name": "torso", "bone": "torso", "attachment": "torso", "color": "ffffffff" }
//     ],                                                    attachment and color optional
//     "skins": {
//       "default": { ... },                                 serves every skin as a fallback
//       "Guest1Front": {
//         "torso": { "torso": { "region": "guest1/torso_front", "x": 0, "y": 0.25,
//                               "rotation": 0, "scaleX": 1, "scaleY": 1,
//                               "width": 0.5, "height": 0.6, "color": "ffffff" } },
//         "apron": null                                     this skin hides the slot
//       }
//     },
//     "animations": {
//       "IdleFront": {
//         "duration": 2,                                    optional, default: the last key
//         "bones": { "torso": {
//           "rotate":    [ { "time": 0, "angle": 0, "curve": "linear" } ],
//           "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//           "scale":     [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" } ] } },
//         "slots": { "tray": {
//           "attachment": [ { "time": 0, "name": "tray" } ],        null name: nothing
//           "color":      [ { "time": 0, "color": "ffffffff" } ] } }
//       }
//     }
//   }
// Colours are "RRGGBB" or "RRGGBBAA" hex. Key times are seconds, strictly increasing, within the
// duration. Bone keys are relative to the setup pose (rotate adds, translate adds, scale
// multiplies). Every attachment name a slot or key uses must be defined for that slot by some
// skin. See FORMAT.md next to this file.
class SkeletonLoader {
public:
    static SkeletonLoadResult Parse(std::string_view text);
    static SkeletonLoadResult Read(const nlohmann::ordered_json& root);
    // Errors start with the file's path.
    static SkeletonLoadResult LoadFile(const std::filesystem::path& path);
};

}  // namespace corvalla::platform::skeleton
