/*
 * Simulates playback without a device: voices live in a map, and Advance moves their positions by
 * the time it is given. A voice counts as playing for as long as it is in the map, so stopping it
 * or reaching its end simply removes the entry. Volumes and group gains are stored only to be read
 * back.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>

namespace corvalla::platform::audio {

VoiceId NullAudioBackend::StartVoice(const VoiceRequest& request) {
    if (!request.clip || request.clip->IsEmpty() || !AudioMixerGroupExtensions::IsDefined(request.group)) {
        return NoVoice;
    }
    // Ids start at 1 and are not reused, so NoVoice stays free and an old id cannot reach a newer
    // voice. Refused requests use up no id, which LastVoice depends on.
    VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{request.clip, request.group, ClampVolume(request.volume), request.loop, 0.0});
    return id;
}

void NullAudioBackend::StopVoice(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioBackend::IsVoicePlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = ClampVolume(volume);
    }
}

void NullAudioBackend::SetGroupGain(AudioMixerGroup group, float gain) {
    if (AudioMixerGroupExtensions::IsDefined(group)) {
        groupGains_[AudioMixerGroupExtensions::Index(group)] = ClampVolume(gain);
    }
}

float NullAudioBackend::GroupGain(AudioMixerGroup group) const {
    return AudioMixerGroupExtensions::IsDefined(group) ? groupGains_[AudioMixerGroupExtensions::Index(group)]
                                                       : 0.0f;
}

void NullAudioBackend::Advance(double seconds) {
    // The negated comparison also turns away NaN, which would spoil the positions for good.
    if (paused_ || !(seconds > 0.0)) {
        return;
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const double length = voice.clip->Length();
        voice.position += seconds;
        if (voice.position < length) {
            ++it;
        } else if (voice.loop) {
            // The remainder copes with a step longer than several rounds: in a 2 second loop, 1.5
            // + 5.0 = 6.5 wraps to 0.5.
            voice.position = std::fmod(voice.position, length);
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
}

float NullAudioBackend::AudibleGain(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume * GroupGain(it->second.group);
}

double NullAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

}  // namespace corvalla::platform::audio
