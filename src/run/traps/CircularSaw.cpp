/*
 * Plays a saw's sounds in sequence: a start, a loop while it runs, and a stop.
 */
#include "run/traps/CircularSaw.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace soulstride {

void CircularSaw::OnCreated() {
    _startAudioSource = &GetObject().Add<AudioSource>("sounds/saw_start");
    _loopAudioSource = &GetObject().Add<AudioSource>("sounds/saw_loop");
    _stopAudioSource = &GetObject().Add<AudioSource>("sounds/saw_stop");
    _loopAudioSource->loop = true;
}

void CircularSaw::PlaySounds() {
    _startAudioSource->Play();
    // Waits for the start sound's full length, so the two don't overlap.
    After(Seconds{_startAudioSource->Length()}, [this] { _loopAudioSource->Play(); });
}

void CircularSaw::StopSounds() {
    // Cancels a loop still waiting for its turn, which would otherwise begin after the stop sound.
    StopAllRoutines();
    _startAudioSource->Stop();
    _loopAudioSource->Stop();
    _stopAudioSource->Play();
}

}  // namespace soulstride
