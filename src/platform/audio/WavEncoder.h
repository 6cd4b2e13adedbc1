#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio {

// Writes clips as 16-bit PCM WAV files (for listening to what the synthesiser made, or for tools).
struct WavEncoder {
    // The whole file in memory: RIFF header, "fmt " chunk and "data" chunk at the clip's rate and channels.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
    // Writes the file; false when it cannot be written.
    static bool Write(const AudioClip& clip, const std::filesystem::path& path);
};

}  // namespace corvalla::platform::audio
