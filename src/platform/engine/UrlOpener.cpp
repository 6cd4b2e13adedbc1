/*
 * Decides whether a link may leave the game and passes it to the launcher. OpenUrl runs IsAllowed
 * first, so Launch sees only addresses that passed, and each outcome is logged. A refusal logs
 * just the scheme; a launch, failed or not, logs the address as Url::Redact returns it.
 */
#include "platform/engine/UrlOpener.h"

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/engine/Url.h"

namespace corvalla::platform::engine {
namespace {

bool HasBlankOrControl(std::string_view url) {
    for (char c : url) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

bool HasHost(std::string_view url, std::string_view scheme) {
    std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) {
        return false;
    }
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

}  // namespace

UrlOpener::UrlOpener(std::shared_ptr<IUrlLauncher> launcher, std::shared_ptr<ILogSink> log)
    : launcher_(std::move(launcher)), log_(std::move(log)) {
    if (!launcher_) {
        throw core::ArgumentNullError("launcher");
    }
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
}

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || HasBlankOrControl(url)) {
        return false;
    }
    std::string scheme = Url::Scheme(url);
    if (scheme == "https" || scheme == "http") {
        return HasHost(url, scheme);
    }
    if (scheme == "mailto") {
        return url.size() > scheme.size() + 1;
    }
    return false;
}

bool UrlOpener::OpenUrl(const std::string& url) {
    if (!IsAllowed(url)) {
        std::string scheme = Url::Scheme(url);
        log_->Write(LogLevel::Warning, fmt::format("Refused to open a link with scheme '{0}'",
                                                   scheme.empty() ? std::string("none") : scheme));
        return false;
    }
    if (!launcher_->Launch(url)) {
        log_->Write(LogLevel::Error, fmt::format("Couldn't open {0}", Url::Redact(url)));
        return false;
    }
    log_->Write(LogLevel::Debug, fmt::format("Opened {0}", Url::Redact(url)));
    return true;
}

}  // namespace corvalla::platform::engine
