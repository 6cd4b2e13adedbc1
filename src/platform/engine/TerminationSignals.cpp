/*
 * Installs one handler for three signals and keeps the latest signal number in a process-wide
 * variable that Received polls. The saved previous handlers are process-wide too, hence the single
 * instance.
 */
#include "platform/engine/TerminationSignals.h"

#include <atomic>
#include <csignal>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

namespace {

// Written by the signal handler, read by the frame loop.
volatile std::sig_atomic_t receivedSignal = 0;
std::atomic<bool> installed{false};
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};
struct sigaction previousHangUp {};

extern "C" void RecordSignal(int signal) {
    receivedSignal = signal;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    // Testing and setting in one step lets only one of two concurrent constructors through.
    if (installed.exchange(true)) {
        throw core::InvalidOperationError("The termination signal handlers are already installed");
    }
    // Cleared before the handlers go in, so a signal arriving right after installation is kept.
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
    sigaction(SIGHUP, &action, &previousHangUp);
}

TerminationSignals::~TerminationSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGHUP, &previousHangUp, nullptr);
    // Cleared last; otherwise a new instance could save RecordSignal as the previous handler.
    installed = false;
}

int TerminationSignals::Received() const {
    return receivedSignal;
}

std::string TerminationSignals::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace corvalla::platform::engine
