#pragma once

namespace corvalla::platform::ads {

// How a shown advertisement ended.
enum class AdShowResult : int {
    Failed = 0,
    Skipped = 1,
    Completed = 2,
};

}  // namespace corvalla::platform::ads
