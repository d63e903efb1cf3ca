/*
 * Lends looping music sources from a template pool and takes one back by deactivating its object,
 * so whoever returns a source must stop using it, as the pool may lend it again.
 */
#include "core/audio/AudioSourcePool.h"

#include "core/helpers/TemplatePool.h"
#include "engine/audio/AudioSource.h"

namespace soulstride {

void AudioSourcePool::OnCreated() {
    constexpr int POOL_SIZE = 3;
    const auto build = [](Object& object) { object.Add<AudioSource>("", SoundTrack::Music).loop = true; };
    _pool = &GetObject().Add<TemplatePool>(build, POOL_SIZE);
}

AudioSource& AudioSourcePool::GetPooledAudioSource() {
    return *_pool->GetPooledObject().Get<AudioSource>();
}

void AudioSourcePool::ReturnAudioSourceToPool(AudioSource& source) {
    source.GetObject().SetActive(false);
}

}  // namespace soulstride
