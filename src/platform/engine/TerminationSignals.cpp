#include "platform/engine/TerminationSignals.h"

#include <atomic>
#include <csignal>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

namespace {

// Written by the signal handler, read by the frame loop.
volatile std::sig_atomic_t receivedSignal = 0;
std::atomic<bool> installed{false};
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void RecordSignal(int signal) {
    receivedSignal = signal;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    if (installed.exchange(true)) {
        throw core::InvalidOperationError("The termination signal handlers are already installed");
    }
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

TerminationSignals::~TerminationSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    installed = false;
}

int TerminationSignals::Received() const {
    return receivedSignal;
}

}  // namespace corvalla::platform::engine
