#pragma once

#include <string>

namespace corvalla::foundation::layout {

// Build values of the store pages, bound as an instance.
struct AppStoreSettings {
    // The application's identifier in its store ("com.example.game").
    std::string applicationId;
    // The App Store page link before the identifier (scheme "itms-apps").
    std::string appStoreLinkPrefix;
};

}  // namespace corvalla::foundation::layout
