#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soulstride {

class Files;
class PreferenceStore;
class SoundDevice;

/// Every sound plays on one of the last three, and all of those through the first.
enum class SoundTrack { Master, Music, Sfx, UI };

/// A sound under `assets/audio/`, with the variants of which each play picks one.
struct SoundClip {
    std::vector<std::filesystem::path> files;
    /// Seconds, of the first variant.
    float length = 0;
};

/// The four volume groups, and the way to the sound device. Without a device it keeps its settings and plays nothing.
class Mixer final {
public:
    /// The clips are read from `folder` once `files` has them.
    Mixer(SoundDevice* device, const Files& files, std::filesystem::path folder, PreferenceStore& preferences);

    void SetDecibels(SoundTrack track, float decibels) { Group(track).decibels = decibels; }
    float Decibels(SoundTrack track) const { return Group(track).decibels; }
    void SetMuted(SoundTrack track, bool muted) { Group(track).muted = muted; }
    bool IsMuted(SoundTrack track) const { return Group(track).muted; }
    /// Stores the four mutes, for the next start.
    void SaveSettings();
    /// The factor on a sound's amplitude, the master's included; the device's output gain comes on top. It grows with
    /// every group's decibels, all the way up, and stays below 1 there.
    float Gain(SoundTrack track) const;

    /// "sounds/coin" is `coin.ogg`, or `coin_1.ogg`, `coin_2.ogg` and so on. A missing one logs an error, once. One
    /// that hasn't arrived yet has no files, and is looked up again when next asked for.
    const SoundClip& Clip(const std::string& name);
    /// False while the clip's file is still on its way to the program.
    bool HasArrived(const std::string& name) const;
    SoundDevice* Device() const { return _device; }

private:
    struct Settings {
        float decibels = 0;
        bool muted = false;
    };

    Settings& Group(SoundTrack track) { return _groups[static_cast<std::size_t>(track)]; }
    const Settings& Group(SoundTrack track) const { return _groups[static_cast<std::size_t>(track)]; }

    SoundDevice* _device;
    const Files& _files;
    std::filesystem::path _folder;
    PreferenceStore& _preferences;
    std::array<Settings, 4> _groups;
    std::map<std::string, SoundClip> _clips;
};

Mixer& Sound();

/// Plays `assets/audio/sounds/<name>` once. A sound with variants also varies a little in pitch.
void PlaySound(const std::string& name, SoundTrack track = SoundTrack::Sfx, float volume = 1, float pitch = 1);

}  // namespace soulstride
