#include "engine/audio/Mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/Enums.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Log.h"
#include "engine/scene/RandomSource.h"
#include "platform/SoundDevice.h"

namespace soulstride {

namespace {

constexpr float SILENT_DECIBELS = -80;
/// Made up after the groups. The default volumes take 14 dB off twice, which would leave the game barely audible.
constexpr float MAKE_UP_DECIBELS = 16;
constexpr float PITCH_VARIATION = 0.05f;

std::string MuteKey(SoundTrack track) {
    return fmt::format("Mute{}", EnumName(track));
}

}  // namespace

Mixer::Mixer(SoundDevice* device, std::filesystem::path folder, PreferenceStore& preferences)
    : _device(device), _folder(std::move(folder)), _preferences(preferences) {
    for (const SoundTrack track : EnumValues<SoundTrack>()) {
        SetMuted(track, _preferences.GetInt(MuteKey(track), 0) != 0);
    }
}

void Mixer::SaveSettings() {
    for (const SoundTrack track : EnumValues<SoundTrack>()) {
        _preferences.SetInt(MuteKey(track), IsMuted(track));
    }
    _preferences.Flush();
}

float Mixer::Gain(SoundTrack track) const {
    const Settings& master = Group(SoundTrack::Master);
    const Settings own = track == SoundTrack::Master ? Settings{} : Group(track);
    if (master.muted || own.muted || std::min(master.decibels, own.decibels) <= SILENT_DECIBELS) {
        return 0;
    }
    return std::min(std::pow(10.0f, (master.decibels + own.decibels + MAKE_UP_DECIBELS) / 20), 1.0f);
}

const SoundClip& Mixer::Clip(const std::string& name) {
    const auto [entry, isNew] = _clips.try_emplace(name);
    SoundClip& clip = entry->second;
    if (!isNew) {
        return clip;
    }
    const auto add = [&](const std::string& suffix) {
        const std::filesystem::path file = _folder / (name + suffix + ".ogg");
        std::error_code error;
        return std::filesystem::exists(file, error) && (clip.files.push_back(file), true);
    };
    add("");
    for (int variant = 1; add(fmt::format("_{}", variant)); ++variant) {
    }
    if (clip.files.empty()) {
        Log::Error("Missing sound: " + name);
    } else {
        clip.length = static_cast<float>(SoundLength(clip.files.front()));
    }
    return clip;
}

void PlaySound(const std::string& name, SoundTrack track, float volume, float pitch) {
    const auto& files = Sound().Clip("sounds/" + name).files;
    const float gain = volume * Sound().Gain(track);
    if (files.empty() || !Sound().Device() || gain <= 0) {
        return;
    }
    if (files.size() > 1) {
        pitch *= DecorDice().Range(1 - PITCH_VARIATION, 1 + PITCH_VARIATION);
    }
    Sound().Device()->Play(files[DecorDice().Range(0, static_cast<int>(files.size()))], std::min(gain, 1.0f), pitch,
                           false);
}

}  // namespace soulstride
