#pragma once

#include <string_view>

namespace corvalla::shell::services::localization {

// The legal pages the settings panel and the consent text link to. Values of the build.
struct WebLinks {
    static constexpr std::string_view PrivacyPolicy = "https://corvalla.example.com/privacy-policy";
    static constexpr std::string_view TermsAndConditions = "https://corvalla.example.com/terms-of-use";
    static constexpr std::string_view Imprint = "https://corvalla.example.com/legal-notice";
};

}  // namespace corvalla::shell::services::localization
