#pragma once

#include <string>

namespace corvalla::platform::engine {

// SIGINT, SIGTERM and SIGHUP (the terminal closed) ask the game to quit. The handler only records the signal (async-signal-
// safe); the frame loop looks at the next frame and quits through its normal quit path, so the
// game saves as on any other quit. One instance at a time; it restores the previous handlers when
// destroyed.
class TerminationSignals {
public:
    // Installs the handlers and forgets any earlier signal. Throws InvalidOperationError while
    // another instance is installed.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The signal number received since installation, or 0.
    int Received() const;
    // "SIGTERM", "SIGINT", "SIGHUP", or "signal <number>".
    static std::string Name(int signal);
};

}  // namespace corvalla::platform::engine
