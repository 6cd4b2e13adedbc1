#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio {

// A quiet mono clip of the given length at 1 kHz: enough for bookkeeping tests.
inline std::shared_ptr<const AudioClip> TestClip(double seconds, std::string name = "test") {
    constexpr int Rate = 1000;
    return std::make_shared<const AudioClip>(
        std::move(name), Rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.25f));
}

}  // namespace corvalla::platform::audio
