#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio {

// The game's clips by name (see SoundNames), synthesised on first request and kept.
class SoundBank {
public:
    static constexpr int DefaultSampleRate = 44100;

    // Throws ArgumentOutOfRangeError for a rate <= 0.
    explicit SoundBank(int sampleRate = DefaultSampleRate);

    static bool Contains(std::string_view name);
    // The clip of that name; the same object on every call. Throws ArgumentOutOfRangeError("name")
    // for a name the bank does not make.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    // Makes every clip now (at a loading screen), so no first play waits for the synthesiser.
    void BuildAll();

    int SampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace corvalla::platform::audio
