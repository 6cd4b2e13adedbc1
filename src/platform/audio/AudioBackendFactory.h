#pragma once

#include <memory>

#include "platform/audio/AudioDeviceOptions.h"
#include "platform/audio/AudioErrorSink.h"
#include "platform/audio/IAudioBackend.h"

namespace corvalla::platform::audio {

struct AudioBackendFactory {
    // The sound card when options.useDevice and it opens; otherwise (after reporting why) the
    // null backend, so the game runs on silently. Never null, never throws for a missing device.
    static std::shared_ptr<IAudioBackend> Open(const AudioDeviceOptions& options,
                                               const AudioErrorSink& errors);
};

}  // namespace corvalla::platform::audio
