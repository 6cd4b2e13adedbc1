/*
 * Plays voices on the channels of SDL_mixer, whose device and channels are global to the process.
 * Two tables are kept in step: voices_ maps an id to its channel, and channelVoices_ maps a
 * channel back to the id that last used it. StartVoice fetches a converted chunk, finds a channel
 * and fills both tables; StopVoice and Advance clear them. A channel can end by itself at any
 * time, so Mix_Playing decides whether a voice still sounds, not its presence in the map.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/PcmConverter.h"

namespace corvalla::platform::audio {

namespace {

constexpr int DeviceChannels = 2;

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(const AudioDeviceOptions& options,
                                                       const AudioErrorSink& errors) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        errors.Report(SdlError("Could not start SDL audio"));
        return nullptr;
    }
    // Mix_QuerySpec returns how often the device has been opened. Sharing it would let this
    // backend halt and close channels that belong to someone else.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        errors.Report("The audio device is already open elsewhere in this process");
        // SDL counts subsystem starts, so each failure after the successful start has to give its
        // own back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // No changes allowed: SDL converts to the hardware's format, so clips keep one fixed layout.
    if (Mix_OpenAudioDevice(options.sampleRate, AUDIO_S16SYS, DeviceChannels, options.bufferFrames, nullptr,
                            0) != 0) {
        errors.Report(SdlError("Could not open the audio device"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend(options, errors));
}

SdlAudioBackend::SdlAudioBackend(const AudioDeviceOptions& options, AudioErrorSink errors)
    : options_(options), errors_(std::move(errors)) {
    // At least one channel is requested, and the maximum is never below the initial count. The
    // table takes its size from what SDL_mixer really allocated.
    options_.initialVoices = std::max(1, options_.initialVoices);
    options_.maxVoices = std::max(options_.initialVoices, options_.maxVoices);
    channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(options_.initialVoices)), NoVoice);
}

SdlAudioBackend::~SdlAudioBackend() {
    // The order matters: channels stop before the sample buffers they read are released, the
    // chunks go while the mixer is still open, and the subsystem is given up last.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converts a clip on its first use and returns the cached chunk afterwards. The samples must match
// the rate and layout the device was opened with, because Mix_QuickLoad_RAW neither converts nor
// copies them; the cache entry therefore keeps the PCM buffer beside the chunk.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
        return it->second.chunk.get();
    }
    CachedClip cached{clip, PcmConverter::ToPcm16(*clip, options_.sampleRate, DeviceChannels), nullptr};
    const auto bytes = static_cast<Uint32>(cached.pcm.size() * sizeof(std::int16_t));
    cached.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(cached.pcm.data()), bytes));
    if (!cached.chunk) {
        errors_.Report(SdlError(("Could not load clip '" + clip->Name() + "'").c_str()));
        return nullptr;
    }
    // Moving the entry keeps the vector's buffer, so the chunk still points at it.
    return chunks_.emplace(clip.get(), std::move(cached)).first->second.chunk.get();
}

// Returns an idle channel, growing the pool when none is left, or -1 at the limit. With 8 busy
// channels and a maximum of 12, the doubled size of 16 is cut to 12 and channel 8, the first new
// one, is returned.
int SdlAudioBackend::FreeChannel() {
    const int allocated = static_cast<int>(channelVoices_.size());
    for (int channel = 0; channel < allocated; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    if (allocated < options_.maxVoices) {
        const int grown = Mix_AllocateChannels(std::min(options_.maxVoices, allocated * 2));
        channelVoices_.resize(static_cast<std::size_t>(grown), NoVoice);
        return grown > allocated ? allocated : -1;
    }
    return -1;
}

VoiceId SdlAudioBackend::StartVoice(const VoiceRequest& request) {
    if (!request.clip || request.clip->IsEmpty() || !AudioMixerGroupExtensions::IsDefined(request.group)) {
        return NoVoice;
    }
    Mix_Chunk* chunk = ChunkFor(request.clip);
    const int channel = chunk == nullptr ? -1 : FreeChannel();
    if (channel < 0) {
        // A missing chunk was already reported by ChunkFor. The flag limits the message to one per
        // busy spell, until a voice starts again.
        if (chunk != nullptr && !reportedFull_) {
            errors_.Report("All audio voices are busy; new sounds are dropped until one ends");
            reportedFull_ = true;
        }
        return NoVoice;
    }
    const auto slot = static_cast<std::size_t>(channel);
    // The channel's previous voice may have ended without Advance having removed it yet. Left in
    // the map, its old id would control the new sound.
    voices_.erase(channelVoices_[slot]);
    const VoiceId id = nextVoice_++;
    const Voice voice{channel, request.group, ClampVolume(request.volume)};
    // A channel keeps its volume between sounds, so it is set before playing; otherwise the first
    // samples could come out at the previous voice's level.
    ApplyVolume(voice);
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        errors_.Report(SdlError(("Could not play clip '" + request.clip->Name() + "'").c_str()));
        channelVoices_[slot] = NoVoice;
        return NoVoice;
    }
    // Mix_Pause(-1) reached only the channels active at that moment, so a voice started during a
    // pause has to be held separately.
    if (paused_) {
        Mix_Pause(channel);
    }
    channelVoices_[slot] = id;
    voices_.emplace(id, voice);
    reportedFull_ = false;
    return id;
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return;
    }
    const int channel = it->second.channel;
    Mix_HaltChannel(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = NoVoice;
    voices_.erase(it);
}

bool SdlAudioBackend::IsVoicePlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    // Mix_Playing also counts a paused channel, so a held voice is still reported as playing.
    return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = ClampVolume(volume);
        ApplyVolume(it->second);
    }
}

void SdlAudioBackend::SetGroupGain(AudioMixerGroup group, float gain) {
    if (!AudioMixerGroupExtensions::IsDefined(group)) {
        return;
    }
    groupGains_[AudioMixerGroupExtensions::Index(group)] = ClampVolume(gain);
    // Only this group's voices are touched. The mixer has already multiplied the master into each
    // gain, so a master change arrives as one call per group.
    for (const auto& [id, voice] : voices_) {
        if (voice.group == group) {
            ApplyVolume(voice);
        }
    }
}

float SdlAudioBackend::GroupGain(AudioMixerGroup group) const {
    return AudioMixerGroupExtensions::IsDefined(group) ? groupGains_[AudioMixerGroupExtensions::Index(group)]
                                                       : 0.0f;
}

void SdlAudioBackend::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// The device runs on its own clock, so the time is ignored and this only clears out voices that
// have ended. The slot can be reset without a check, since StartVoice removes the old voice
// whenever it reuses a channel.
void SdlAudioBackend::Advance(double /*seconds*/) {
    std::erase_if(voices_, [&](const auto& entry) {
        const int channel = entry.second.channel;
        if (Mix_Playing(channel) != 0) {
            return false;
        }
        channelVoices_[static_cast<std::size_t>(channel)] = NoVoice;
        return true;
    });
}

int SdlAudioBackend::ChannelVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    // Passing -1 to Mix_Volume reads the volume without changing it, while the -1 returned here
    // means the voice is not playing.
    return it == voices_.end() || Mix_Playing(it->second.channel) == 0 ? -1
                                                                       : Mix_Volume(it->second.channel, -1);
}

void SdlAudioBackend::ApplyVolume(const Voice& voice) const {
    const float gain = voice.volume * GroupGain(voice.group);
    // SDL_mixer takes whole steps up to MIX_MAX_VOLUME, which is 128: a volume of 0.5 in a group
    // at 0.5 gives 0.25 and is set as 32.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(ClampVolume(gain) * MIX_MAX_VOLUME)));
}

}  // namespace corvalla::platform::audio
