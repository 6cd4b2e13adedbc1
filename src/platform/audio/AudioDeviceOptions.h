#pragma once

namespace corvalla::platform::audio {

// How the audio output is opened. Clips are converted to the device's format when first played.
struct AudioDeviceOptions {
    // False for headless runs: no device is opened and the null backend keeps the books.
    bool useDevice = true;
    int sampleRate = 44100;
    // Frames per device buffer: lower is quicker to respond, higher is safer against dropouts.
    int bufferFrames = 1024;
    // Voices that can sound at once; the device starts with the first figure and grows to the second.
    int initialVoices = 16;
    int maxVoices = 64;
};

}  // namespace corvalla::platform::audio
