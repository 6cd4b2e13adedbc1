#pragma once

namespace corvalla::shell::services::sessions {

class ISessionConfig {
public:
    virtual ~ISessionConfig() = default;

    // The inactivity in seconds from which a start or a return from pause is a new session.
    virtual int MinInactiveTimeForNewSessionStartSeconds() const = 0;
    // How often, in seconds of running game, play time is added.
    virtual int SessionTimerRefreshIntervalSeconds() const = 0;
};

}  // namespace corvalla::shell::services::sessions
