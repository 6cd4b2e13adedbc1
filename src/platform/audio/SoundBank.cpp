/*
 * Turns a sound's name into a finished clip and keeps the result for later requests. A lookup
 * tries the bank's own map first, then a fixed table that pairs names with synthesiser functions.
 * Building everything ahead goes through the same lookup, so it skips clips already made.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/audio/SoundNames.h"
#include "platform/audio/synth/MusicLoop.h"
#include "platform/audio/synth/SoundEffects.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

namespace {

using Builder = std::shared_ptr<const AudioClip> (*)(int sampleRate);

// The size comes from SoundNames::All, so a row too many does not compile; a missing row would
// leave an empty name with a null builder, on which BuildAll throws.
constexpr std::array<std::pair<std::string_view, Builder>, SoundNames::All.size()> Builders = {{
    {SoundNames::Music, &synth::MusicLoop::Build},
    {SoundNames::Cash, &synth::SoundEffects::Cash},
    {SoundNames::Upgrade, &synth::SoundEffects::Upgrade},
    {SoundNames::Tap, &synth::SoundEffects::Tap},
    {SoundNames::Hire, &synth::SoundEffects::Hire},
    {SoundNames::TipJar, &synth::SoundEffects::TipJar},
    {SoundNames::PanelOpen, &synth::SoundEffects::PanelOpen},
    {SoundNames::PanelClose, &synth::SoundEffects::PanelClose},
}};

Builder FindBuilder(std::string_view name) {
    auto it = std::find_if(Builders.begin(), Builders.end(),
                           [&](const auto& entry) { return entry.first == name; });
    return it == Builders.end() ? nullptr : it->second;
}

}  // namespace

SoundBank::SoundBank(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate_ <= 0) {
        throw core::ArgumentOutOfRangeError("sampleRate", "The sample rate must be positive");
    }
}

bool SoundBank::Contains(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) {
        return it->second;
    }
    Builder builder = FindBuilder(name);
    if (builder == nullptr) {
        throw core::ArgumentOutOfRangeError("name", "No sound is called '" + std::string(name) + "'");
    }
    // The builder returns before emplace touches the map, so one that throws leaves no entry
    // behind.
    return clips_.emplace(std::string(name), builder(sampleRate_)).first->second;
}

void SoundBank::BuildAll() {
    for (const auto& [name, builder] : Builders) {
        Get(name);
    }
}

}  // namespace corvalla::platform::audio
