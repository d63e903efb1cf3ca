#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace soulstride {

class AudioSource;
class AudioSourcePool;

/// Plays the world's music, or hard mode's, and cross-fades to the combat music during a fight. Both go on from where
/// they stopped. A source has one fade at a time, and one that is given up always ends in the pool.
class MusicController final : public Component, public Single<MusicController> {
public:
    void PlayWorldMusic();
    void PlayHardmodeMusic();
    void PlayCombatMusic();
    void StopCombatMusic();
    void PauseWorldMusic();
    void ResumeWorldMusic();
    void OnCombatStart();
    void OnCombatEnd();

private:
    void OnCreated() override;
    void OnStarted() override;
    /// Fades the world's source out, and then calls `playNext`.
    void ChangeWorldMusic(void (MusicController::*playNext)());
    void StartWorldSource(const std::string& clip, float position);
    AudioSource& StartSource(const std::string& clip, float position);
    void Retire(AudioSource*& source, float duration);
    /// From its present volume, in game time.
    void Fade(AudioSource& source, float targetVolume, float duration, std::function<void()> onFinished = {});
    Routine RunFade(AudioSource* source, float targetVolume, float duration, std::function<void()> onFinished);

    AudioSourcePool* _audioSourcePool = nullptr;
    /// Null between two worlds' tracks.
    AudioSource* _currentWorldMusic = nullptr;
    /// Null outside a fight.
    AudioSource* _currentCombatMusic = nullptr;
    float _lastWorldMusicTime = 0;
    float _lastCombatMusicTime = 0;
    std::map<const AudioSource*, RoutineHandle> _fades;
    RoutineHandle _nextWorldMusic;
};

}  // namespace soulstride
