#pragma once

#include <string>

#include "platform/rx/Observable.h"

namespace corvalla::foundation::logging {

// Every error line the game's logger writes to the engine log, as it is written (the debug
// cheats keep the latest ones).
class IErrorLogFeed {
public:
    virtual ~IErrorLogFeed() = default;
    virtual platform::rx::Observable<std::string> OnErrorLogged() const = 0;
};

}  // namespace corvalla::foundation::logging
