#pragma once

// Where the sound device's mix goes: the parts of OpenAL that differ between the library on the desktop and the one in
// a browser. Used by SoundDevice alone.

#include <AL/al.h>
#include <AL/alc.h>

namespace soulstride {

struct OpenedOutput {
    ALCdevice* device = nullptr;
    /// Null when there is no output; the device, if any, is then still to be closed.
    ALCcontext* context = nullptr;
};

/// The default output. Several loud sounds on one frame add up past full scale; the output keeps them from clipping.
OpenedOutput OpenOutput();
/// An output that mixes into memory, in stereo floats, only when asked to. Null where the library can't. Without its
/// limiter it mixes as an output that has none would.
OpenedOutput OpenLoopbackOutput(int rate, bool limited);
/// Silences the whole output and holds every voice where it is.
void SetOutputPaused(ALCdevice* device, bool paused);
void RenderOutput(ALCdevice* device, float* samples, int frames);
/// Music is already mixed for two speakers: it is not placed in a virtual room.
void SendStraightToSpeakers(ALuint source);

}  // namespace soulstride
