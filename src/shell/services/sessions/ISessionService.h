#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::shell::services::sessions {

class ISessionService {
public:
    virtual ~ISessionService() = default;

    // One element per session start; a new subscriber first gets the latest start.
    virtual platform::rx::Observable<platform::rx::Unit> OnSessionStart() const = 0;
};

}  // namespace corvalla::shell::services::sessions
