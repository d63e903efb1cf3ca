#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "platform/SoundDevice.h"

namespace soulstride {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play(float fromSeconds) {
    Stop();
    if (!IsRunning()) {
        return;
    }
    if (!Sound().HasArrived(clip)) {
        _state = State::PLAYING;
        _waiting = true;
        _position = fromSeconds;
        return;
    }
    const SoundClip& sound = Sound().Clip(clip);
    if (sound.files.empty()) {
        return;
    }
    _state = State::PLAYING;
    _length = sound.length;
    _position = std::clamp(fromSeconds, 0.0f, _length);
    _device = Sound().Device();
    if (_device) {
        const auto& file = sound.files[DecorDice().Range(0, static_cast<int>(sound.files.size()))];
        _voice = track == SoundTrack::Music ? _device->Stream(file, Gain(), _position, loop)
                                            : _device->Play(file, Gain(), 1, loop);
    }
}

void AudioSource::Stop() {
    _state = State::STOPPED;
    _waiting = false;
    if (_device) {
        _device->Stop(std::exchange(_voice, 0));
    }
}

void AudioSource::Pause() {
    Switch(State::PLAYING, State::PAUSED);
}

void AudioSource::UnPause() {
    Switch(State::PAUSED, State::PLAYING);
}

void AudioSource::Switch(State from, State to) {
    if (_state != from) {
        return;
    }
    _state = to;
    if (_device) {
        _device->SetPaused(_voice, to == State::PAUSED);
    }
}

float AudioSource::Length() const {
    return Sound().Clip(clip).length;
}

void AudioSource::LateTick() {
    if (_waiting && Sound().HasArrived(clip)) {
        const bool paused = _state == State::PAUSED;
        Play(_position);
        if (paused) {
            Pause();
        }
    }
    if (_state != State::PLAYING || _waiting) {
        return;
    }
    _position += Time().RealDelta();
    if (_position >= _length) {
        _position = loop && _length > 0 ? std::fmod(_position, _length) : _length;
        _state = loop ? State::PLAYING : State::STOPPED;
    }
    if (_device) {
        _device->SetGain(_voice, Gain());
    }
}

float AudioSource::Gain() const {
    return mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * Sound().Gain(track);
}

}  // namespace soulstride
