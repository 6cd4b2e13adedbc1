#include "platform/audio/AudioErrorSink.h"

#include <cstdio>

namespace corvalla::platform::audio {

void AudioErrorSink::Report(std::string_view message) const noexcept {
    if (handler_) {
        try {
            handler_(message);
            return;
        } catch (...) {
            // Fall through to stderr: the report must not be lost with the handler.
        }
    }
    std::fprintf(stderr, "[audio] %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace corvalla::platform::audio
