#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Dependencies.h"
#include "platform/engine/UrlOpener.h"

namespace corvalla::foundation::layout {

// Opens the player's mail program with a prepared message (the feedback mail).
class EmailUtility {
public:
    using Dependencies = platform::di::Deps<platform::engine::UrlOpener>;
    explicit EmailUtility(std::shared_ptr<platform::engine::UrlOpener> opener);

    // Opens MailtoLink(mailto, subject, body); true when the link was handed to the desktop.
    bool SendEmail(std::string_view mailto, std::string_view subject, std::string_view body) const;

    // "mailto:" + mailto + "?subject=" + escaped subject + "&body=" + escaped body. The address is
    // a build value and is used as it stands.
    static std::string MailtoLink(std::string_view mailto, std::string_view subject, std::string_view body);

    // Percent-escapes the UTF-8 text: letters, digits and "-._~" stay, a blank becomes %20 (mail
    // programs do not read "+" as a blank), every other byte becomes %XX, "+" itself %2B.
    static std::string Escape(std::string_view text);

private:
    std::shared_ptr<platform::engine::UrlOpener> opener_;
};

}  // namespace corvalla::foundation::layout
