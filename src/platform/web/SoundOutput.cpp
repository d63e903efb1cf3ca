// The browser's OpenAL plays through Web Audio. It has no loopback device, no limiter and no direct channels; it
// pauses through functions of its own.

#include "platform/SoundOutput.h"

#include <emscripten.h>

extern "C" {
void emscripten_alcDevicePauseSOFT(ALCdevice* device);
void emscripten_alcDeviceResumeSOFT(ALCdevice* device);
}

namespace soulstride {

OpenedOutput OpenOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (context) {
        // In place of the desktop's limiter: a compressor with a hard knee just under full scale, between the mix and
        // the speakers, turns several loud sounds on one frame down for a moment instead of letting them clip.
        EM_ASM(
            {
                const output = AL.contexts[$0];
                const limiter = output.audioCtx.createDynamicsCompressor();
                limiter.threshold.value = -1;
                limiter.knee.value = 0;
                limiter.ratio.value = 20;
                limiter.attack.value = 0.002;
                limiter.release.value = 0.1;
                output.gain.disconnect();
                output.gain.connect(limiter);
                limiter.connect(output.audioCtx.destination);
            },
            context);
    }
    return {device, context};
}

OpenedOutput OpenLoopbackOutput(int /*rate*/, bool /*limited*/) {
    return {};
}

void SetOutputPaused(ALCdevice* device, bool paused) {
    if (paused) {
        emscripten_alcDevicePauseSOFT(device);
    } else {
        emscripten_alcDeviceResumeSOFT(device);
    }
}

void RenderOutput(ALCdevice* /*device*/, float* /*samples*/, int /*frames*/) {}

void SendStraightToSpeakers(ALuint /*source*/) {}

}  // namespace soulstride
