#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace corvalla::platform::tween {

// Where the tweens of one runner report exceptions thrown by their callbacks, getters and setters.
// Shared by the runner and its tweens, so a tween that outlives its runner can still report.
class TweenErrorSink {
public:
    using Handler = std::function<void(const std::string& message, std::exception_ptr error)>;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    // Never throws: a failing handler is ignored. Without a handler the message goes to stderr.
    void Report(std::string_view source, std::exception_ptr error) noexcept;

private:
    Handler handler_;
};

}  // namespace corvalla::platform::tween
