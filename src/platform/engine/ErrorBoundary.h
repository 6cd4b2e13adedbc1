#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/ILogSink.h"
#include "platform/rx/ErrorHandler.h"
#include "platform/rx/Observable.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::platform::engine {

// Where the frame loop catches what its callbacks throw. An exception thrown by a frame-stream
// subscriber, a timer, a tween, a posted action, a scene builder or a frame hook is caught at that
// boundary, logged at Error ("Exception in <where>: <what>") through the engine log sink, passed to
// the crash-report hook, and the game goes on.
class ErrorBoundary : public std::enable_shared_from_this<ErrorBoundary> {
public:
    using CrashReportHook = std::function<void(const std::string& where, std::exception_ptr error)>;

    // A null sink writes errors to standard error.
    explicit ErrorBoundary(std::shared_ptr<ILogSink> log = nullptr);

    void SetLogSink(std::shared_ptr<ILogSink> log);
    void SetCrashReportHook(CrashReportHook hook) { crashReportHook_ = std::move(hook); }
    ILogSink& Log() const { return *log_; }

    // Logs the error and hands it to the crash-report hook. Never throws.
    void Report(std::string_view where, std::exception_ptr error) noexcept;
    // Logs a line at Error without an exception. Never throws.
    void LogError(std::string_view message) noexcept;

    // Runs the action; an exception is reported. True when the action returned normally.
    template <class F>
    bool Run(std::string_view where, F&& action) noexcept {
        try {
            std::forward<F>(action)();
            return true;
        } catch (...) {
            Report(where, std::current_exception());
            return false;
        }
    }

    // The source, with every subscriber's OnNext behind this boundary: one failing subscriber
    // neither stops the emission nor reaches whoever emitted.
    template <class T>
    rx::Observable<T> Guard(rx::Observable<T> source, std::string where);

    // Handlers for the reactive layer's frame clock and scheduler, and for the tween runner.
    rx::ErrorHandler ForRx();
    tween::TweenRunner::ErrorHandler ForTweens();

    // The message of an exception; "unknown exception" for one that is not a std::exception.
    static std::string Describe(const std::exception_ptr& error);

private:
    std::shared_ptr<ILogSink> log_;
    CrashReportHook crashReportHook_;
};

template <class T>
rx::Observable<T> ErrorBoundary::Guard(rx::Observable<T> source, std::string where) {
    std::weak_ptr<ErrorBoundary> weak = weak_from_this();
    return rx::Observable<T>::Create([source, weak, where](const rx::ObserverPtr<T>& o) {
        return source.Subscribe(rx::MakeObserver<T>(
            [o, weak, where](const T& value) {
                try {
                    o->OnNext(value);
                } catch (...) {
                    if (auto self = weak.lock()) {
                        self->Report(where, std::current_exception());
                    }
                }
            },
            [o](std::exception_ptr error) { o->OnError(error); }, [o] { o->OnCompleted(); }));
    });
}

}  // namespace corvalla::platform::engine
