#pragma once

namespace corvalla::foundation::layout {

// The application store the running build belongs to.
enum class StorePlatform : int {
    Other = 0,  // desktop builds: no store page
    Android = 1,
    IPhone = 2,
};

}  // namespace corvalla::foundation::layout
