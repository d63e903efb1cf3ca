#include "engine/audio/Mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/data/Enums.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Log.h"
#include "engine/scene/RandomSource.h"
#include "platform/Files.h"
#include "platform/SoundDevice.h"

namespace soulstride {

namespace {

constexpr float SILENT_DECIBELS = -80;
/// The music is rendered at -20 dB and plays at half of that or less, so the whole output is turned up: at the
/// default volumes the title music is then about 29 dB below full scale, and at full volume the loudest track's peak
/// stays half a decibel under it. A voice's own gain can't go past 1, the output's can.
constexpr float OUTPUT_DECIBELS = 9.5f;
/// The effects are rendered hotter than the music, their peaks near -6 dB. Taken down by this much, a hit and a crit
/// at full volume stay under full scale even on the loudest instant of fight music, with no limiter to catch them:
/// a browser's output has none.
constexpr float EFFECTS_DECIBELS = -17.8f;
constexpr float PITCH_VARIATION = 0.05f;

float TrimDecibels(SoundTrack track) {
    return track == SoundTrack::Sfx || track == SoundTrack::UI ? EFFECTS_DECIBELS : 0;
}

std::string MuteKey(SoundTrack track) {
    return fmt::format("Mute{}", EnumName(track));
}

}  // namespace

Mixer::Mixer(SoundDevice* device, const Files& files, std::filesystem::path folder, PreferenceStore& preferences)
    : _device(device), _files(files), _folder(std::move(folder)), _preferences(preferences) {
    if (_device) {
        _device->SetOutputGain(std::pow(10.0f, OUTPUT_DECIBELS / 20));
    }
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
    return std::pow(10.0f, (master.decibels + own.decibels + TrimDecibels(track)) / 20);
}

bool Mixer::HasArrived(const std::string& name) const {
    // Variants ship together with their first one.
    return _files.HasArrived(_folder / (name + ".ogg")) && _files.HasArrived(_folder / (name + "_1.ogg"));
}

const SoundClip& Mixer::Clip(const std::string& name) {
    static const SoundClip NOT_YET;
    if (!_clips.contains(name) && !HasArrived(name)) {
        return NOT_YET;
    }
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
