/*
 * Carries two numbers of seconds, fixed at construction and returned unchanged; the session
 * service reads both in its constructor and refuses a refresh interval below one.
 */
#pragma once

#include "shell/services/sessions/ISessionConfig.h"

namespace corvalla::shell::services::sessions {

// The session configuration asset; its values come with the build.
class SessionConfig final : public ISessionConfig {
public:
    SessionConfig(int minInactiveTimeForNewSessionStartSeconds, int sessionTimerRefreshIntervalSeconds)
        : minInactiveTimeForNewSessionStartSeconds_(minInactiveTimeForNewSessionStartSeconds),
          sessionTimerRefreshIntervalSeconds_(sessionTimerRefreshIntervalSeconds) {}

    int MinInactiveTimeForNewSessionStartSeconds() const override {
        return minInactiveTimeForNewSessionStartSeconds_;
    }
    int SessionTimerRefreshIntervalSeconds() const override { return sessionTimerRefreshIntervalSeconds_; }

private:
    // Compared with the whole seconds spent away, so zero or less makes every start or return from
    // pause a new session.
    int minInactiveTimeForNewSessionStartSeconds_;
    int sessionTimerRefreshIntervalSeconds_;
};

}  // namespace corvalla::shell::services::sessions
