/*
 * Picks the audio output once, at opening: the device if it is wanted and opens, else the silent
 * backend, so callers need no null check.
 */
#include "platform/audio/AudioBackendFactory.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"

namespace corvalla::platform::audio {

std::shared_ptr<IAudioBackend> AudioBackendFactory::Open(const AudioDeviceOptions& options,
                                                         const AudioErrorSink& errors) {
    if (options.useDevice) {
        if (auto device = SdlAudioBackend::Open(options, errors)) {
            return device;
        }
        // Reached only when a device was wanted; a headless run reports nothing here.
        errors.Report("No audio device: the game plays on without sound");
    }
    return std::make_shared<NullAudioBackend>();
}

}  // namespace corvalla::platform::audio
