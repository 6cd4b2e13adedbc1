#include "platform/engine/ErrorBoundary.h"

#include "platform/engine/StderrLogSink.h"

namespace corvalla::platform::engine {

ErrorBoundary::ErrorBoundary(std::shared_ptr<ILogSink> log) {
    SetLogSink(std::move(log));
}

void ErrorBoundary::SetLogSink(std::shared_ptr<ILogSink> log) {
    log_ = log ? std::move(log) : std::make_shared<StderrLogSink>();
}

std::string ErrorBoundary::Describe(const std::exception_ptr& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

void ErrorBoundary::LogError(std::string_view message) noexcept {
    try {
        auto log = log_;  // the sink may be replaced while it writes
        log->Write(LogLevel::Error, message);
    } catch (...) {
        // A failing log sink must not take the frame loop down with it.
    }
}

void ErrorBoundary::Report(std::string_view where, std::exception_ptr error) noexcept {
    try {
        LogError("Exception in " + std::string(where) + ": " + Describe(error));
        if (auto hook = crashReportHook_) {
            hook(std::string(where), error);
        }
    } catch (...) {
        // Nothing is left to report to.
    }
}

rx::ErrorHandler ErrorBoundary::ForRx() {
    std::weak_ptr<ErrorBoundary> weak = weak_from_this();
    return [weak](const std::string& where, std::exception_ptr error) {
        if (auto self = weak.lock()) {
            self->Report(where, error);
        }
    };
}

tween::TweenRunner::ErrorHandler ErrorBoundary::ForTweens() {
    std::weak_ptr<ErrorBoundary> weak = weak_from_this();
    // The runner's message already reads "Exception in tween <source>: <what>".
    return [weak](const std::string& message, std::exception_ptr error) {
        if (auto self = weak.lock()) {
            self->LogError(message);
            if (auto hook = self->crashReportHook_) {
                hook("tween", error);
            }
        }
    };
}

}  // namespace corvalla::platform::engine
