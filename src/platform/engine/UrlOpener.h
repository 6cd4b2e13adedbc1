#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ILogSink.h"
#include "platform/engine/IUrlLauncher.h"

namespace corvalla::platform::engine {

// Opens web and mail links from the game. Only https, http and mailto addresses are handed to
// the launcher; anything else (file:, javascript:, market:, a bare path) is refused and logged.
class UrlOpener {
public:
    UrlOpener(std::shared_ptr<IUrlLauncher> launcher, std::shared_ptr<ILogSink> log);

    // True when the address was allowed and handed to the launcher.
    bool OpenUrl(const std::string& url);

    // Allowed: an http(s) address with a host, or a mailto address, free of blanks and control
    // characters (a well-formed link has them escaped).
    static bool IsAllowed(std::string_view url);

private:
    std::shared_ptr<IUrlLauncher> launcher_;
    std::shared_ptr<ILogSink> log_;
};

}  // namespace corvalla::platform::engine
