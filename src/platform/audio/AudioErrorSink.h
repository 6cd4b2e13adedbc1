#pragma once

#include <functional>
#include <string_view>

namespace corvalla::platform::audio {

// Where the audio layer reports what it survived: a device that would not open, a clip it could
// not play. The game hands in its logger; without a handler the message goes to stderr.
class AudioErrorSink {
public:
    using Handler = std::function<void(std::string_view message)>;

    AudioErrorSink() = default;
    explicit AudioErrorSink(Handler handler) : handler_(std::move(handler)) {}

    // Never throws: a failing handler is ignored.
    void Report(std::string_view message) const noexcept;

private:
    Handler handler_;
};

}  // namespace corvalla::platform::audio
