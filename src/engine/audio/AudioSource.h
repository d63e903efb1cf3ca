#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace soulstride {

/// A sound that can loop, pause, seek and change its volume. It stops with its object, and keeps time without a device.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string clipName = {}, SoundTrack soundTrack = SoundTrack::Sfx)
        : clip(std::move(clipName)), track(soundTrack) {}
    ~AudioSource() override;

    /// Such as "music/forest" or "sounds/saw_loop". What plays on the music track is streamed, and can start anywhere.
    std::string clip;
    SoundTrack track;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    /// A clip that is still on its way starts from there once it has come, unless it is stopped first.
    void Play(float fromSeconds = 0);
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return _state == State::PLAYING; }
    /// Seconds into the clip.
    float Position() const { return _position; }
    float Length() const;

private:
    enum class State { STOPPED, PLAYING, PAUSED };

    void LateTick() override;
    void OnDisabled() override { Stop(); }
    void Switch(State from, State to);
    float Gain() const;

    SoundDevice* _device = nullptr;
    std::uint32_t _voice = 0;
    State _state = State::STOPPED;
    float _position = 0;
    float _length = 0;
    /// Played or paused, with no voice yet: its file hasn't arrived.
    bool _waiting = false;
};

}  // namespace soulstride
