/*
 * Builds a mailto link from an address, a subject and a body and passes it to the URL opener.
 * Subject and body are escaped separately before they are joined, so the separators of the link
 * itself stay intact.
 */
#include "foundation/layout/EmailUtility.h"

#include "platform/core/Errors.h"
#include "platform/engine/Url.h"

namespace corvalla::foundation::layout {

EmailUtility::EmailUtility(std::shared_ptr<platform::engine::UrlOpener> opener) : opener_(std::move(opener)) {}

bool EmailUtility::SendEmail(std::string_view mailto, std::string_view subject, std::string_view body) const {
    return opener_->OpenUrl(MailtoLink(mailto, subject, body));
}

std::string EmailUtility::MailtoLink(std::string_view mailto, std::string_view subject,
                                     std::string_view body) {
    std::string link = "mailto:";
    link += mailto;
    link += "?subject=";
    // Unescaped, an "&" in the subject would end it early and start a new field.
    link += Escape(subject);
    link += "&body=";
    link += Escape(body);
    return link;
}

std::string EmailUtility::Escape(std::string_view text) {
    // Url::Escape writes a blank as "+" and a plus sign as %2B, so every "+" left is a blank.
    std::string formEscaped = platform::engine::Url::Escape(text);
    std::string escaped;
    escaped.reserve(formEscaped.size());
    // "a+b c" arrives as "a%2Bb+c" and leaves as "a%2Bb%20c".
    for (char c : formEscaped) {
        if (c == '+') {
            escaped += "%20";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace corvalla::foundation::layout
