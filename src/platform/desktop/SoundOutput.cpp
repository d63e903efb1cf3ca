#include "platform/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace soulstride {
namespace {

/// The library's limiter turns the whole mix down for a moment instead of letting it clip. It leaves float output
/// unlimited unless asked.
constexpr ALCint LIMITED[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

/// A missing device is the caller's to report. Settings that the user has made are kept.
void QuietenOpenAl() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

/// Without a sound card the system's own library writes a screenful of complaints, and has no switch for that.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorStream, STDERR_FILENO);
    close(nowhere);
    close(errorStream);
    return device;
}

OpenedOutput Start(ALCdevice* device, const ALCint* attributes) {
    return {device, device ? alcCreateContext(device, attributes) : nullptr};
}

}  // namespace

OpenedOutput OpenOutput() {
    QuietenOpenAl();
    return Start(OpenDefaultDeviceQuietly(), LIMITED);
}

OpenedOutput OpenLoopbackOutput(int rate, bool limited) {
    const ALCint format[] = {ALC_FREQUENCY,
                             rate,
                             ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             LIMITED[0],
                             limited ? ALC_TRUE : ALC_FALSE,
                             0};
    QuietenOpenAl();
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void SetOutputPaused(ALCdevice* device, bool paused) {
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

void RenderOutput(ALCdevice* device, float* samples, int frames) {
    alcRenderSamplesSOFT(device, samples, frames);
}

void SendStraightToSpeakers(ALuint source) {
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

}  // namespace soulstride
