/*
 * Compares the sources that play in this tick with the set kept from the last one and logs the
 * differences.
 */
#include "core/audio/DEBUG_PlayingAudioSources.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

namespace soulstride {

void DEBUG_PlayingAudioSources::Tick() {
    std::set<long> playing;
    for (const AudioSource* source : FindAll<AudioSource>()) {
        if (source->IsPlaying()) {
            playing.insert(source->Serial());
        }
        if (source->IsPlaying() != _playingSerials.contains(source->Serial())) {
            Log::Info((source->IsPlaying() ? "Playing: " : "Done: ") + source->GetObject().Name() + " " + source->clip);
        }
    }
    // Replacing the whole set also forgets the serials of sources that no longer exist.
    _playingSerials = std::move(playing);
}

}  // namespace soulstride
