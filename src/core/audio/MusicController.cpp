/*
 * Runs two pooled sources side by side, one for the world or hard mode and one for combat. Combat
 * pauses the world's source instead of giving it up, so it can resume, while a change of world or
 * mode retires it and starts the next after a silence. All volume changes go through Fade, which
 * keeps one routine for each source and can run a callback at the end, such as pausing the source
 * or returning it to the pool.
 */
#include "core/audio/MusicController.h"

#include "combat/fight/CombatController.h"
#include "core/audio/AudioSourcePool.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Curve.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

constexpr float VOLUME = 0.4f;
constexpr float SHORT_FADE = 0.5f;
constexpr float LONG_FADE = 1;
constexpr const char* HARDMODE_MUSIC = "music/hardmode";

}  // namespace

void MusicController::OnCreated() {
    _audioSourcePool = &GetObject().Add<AudioSourcePool>();
    HardmodeController::Instance()->OnStart.Subscribe(
        this, [this] { ChangeWorldMusic(&MusicController::PlayHardmodeMusic); });
    HardmodeController::Instance()->OnEnd.Subscribe(this,
                                                    [this] { ChangeWorldMusic(&MusicController::PlayWorldMusic); });
    CombatController::Instance()->onCombatStart.Subscribe(this, &MusicController::OnCombatStart);
    CombatController::Instance()->onCombatEnd.Subscribe(this, &MusicController::OnCombatEnd);
}

void MusicController::OnStarted() {
    // The first track starts directly; later changes of world pass through the fade-out and the
    // delay.
    PlayWorldMusic();
    WorldController::Instance()->onWorldChanged.Subscribe(
        this, [this] { ChangeWorldMusic(&MusicController::PlayWorldMusic); });
}

void MusicController::PlayWorldMusic() {
    StartWorldSource(WorldController::Instance()->GetCurrentWorldMusicClip(), _lastWorldMusicTime);
}

void MusicController::PlayHardmodeMusic() {
    StartWorldSource(HARDMODE_MUSIC, 0);
}

void MusicController::PlayCombatMusic() {
    // If combat music still plays, this notes its position and retires it, so the pointer below is
    // not overwritten while its source loops on.
    StopCombatMusic();
    _currentCombatMusic =
        &StartSource(WorldController::Instance()->GetCurrentWorldCombatMusicList(), _lastCombatMusicTime);
}

void MusicController::StopCombatMusic() {
    if (_currentCombatMusic) {
        // Read before Retire, which sets the pointer to null.
        _lastCombatMusicTime = _currentCombatMusic->Position();
        Retire(_currentCombatMusic, SHORT_FADE);
    }
}

void MusicController::PauseWorldMusic() {
    if (AudioSource* source = _currentWorldMusic) {
        _lastWorldMusicTime = source->Position();
        Fade(*source, 0, SHORT_FADE, [source] { source->Pause(); });
    }
}

void MusicController::ResumeWorldMusic() {
    if (_currentWorldMusic) {
        _currentWorldMusic->UnPause();
        // This replaces a fade-out that is still running, together with its callback. After a
        // fight shorter than half a second the music is therefore not paused again.
        Fade(*_currentWorldMusic, VOLUME, LONG_FADE);
    }
}

void MusicController::OnCombatStart() {
    PlayCombatMusic();
    PauseWorldMusic();
}

void MusicController::OnCombatEnd() {
    StopCombatMusic();
    ResumeWorldMusic();
}

void MusicController::ChangeWorldMusic(void (MusicController::*playNext)()) {
    Retire(_currentWorldMusic, LONG_FADE);
    // Drops a start that is still waiting. Two changes within a second thus start one track, a
    // full second after the second change.
    _nextWorldMusic.Stop();
    _nextWorldMusic = After(Seconds{LONG_FADE}, [this, playNext] { (this->*playNext)(); });
}

void MusicController::StartWorldSource(const std::string& clip, float position) {
    Retire(_currentWorldMusic, SHORT_FADE);
    _currentWorldMusic = &StartSource(clip, position);
    if (_currentCombatMusic) {
        PauseWorldMusic();  // A fight began in the silence between the two tracks.
    }
}

AudioSource& MusicController::StartSource(const std::string& clip, float position) {
    AudioSource& source = _audioSourcePool->GetPooledAudioSource();
    source.clip = clip;
    // A source from the pool may still have the volume of its last use. Zero before Play keeps the
    // start silent and gives the fade its starting point.
    source.volume = 0;
    source.Play(position);
    Fade(source, VOLUME, SHORT_FADE);
    return source;
}

void MusicController::Retire(AudioSource*& source, float duration) {
    // The caller's pointer is null at once, although the source sounds on until its fade ends.
    // Nothing else here can then fade it and so prevent its return to the pool.
    if (AudioSource* leaving = std::exchange(source, nullptr)) {
        Fade(*leaving, 0, duration, [leaving] { AudioSourcePool::ReturnAudioSourceToPool(*leaving); });
    }
}

void MusicController::Fade(AudioSource& source, float targetVolume, float duration, std::function<void()> onFinished) {
    // Two routines would write the same volume in turn. A stopped one never reaches its callback.
    _fades[&source].Stop();
    _fades[&source] = StartRoutine(RunFade(&source, targetVolume, duration, std::move(onFinished)));
}

Routine MusicController::RunFade(AudioSource* source, float targetVolume, float duration,
                                 std::function<void()> onFinished) {
    const float initialVolume = source->volume;
    // While game time stands still, t does not grow, so the fade and whatever its callback does
    // wait too.
    for (float t = 0; t < 1; t += Time().Delta() / duration) {
        source->volume = Lerp(initialVolume, targetVolume, t);
        co_await NextFrame{};
    }
    if (onFinished) {
        onFinished();
    }
}

}  // namespace soulstride
