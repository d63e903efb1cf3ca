#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace soulstride {

/// The loudspeaker: plays short Ogg files from memory and streams long ones from disk.
/// Gains are linear, from 0 to 1. Use it from one thread.
class SoundDevice final {
public:
    /// One playing sound. 0 is none. A finished voice's id is never valid again, and calls with it do nothing.
    using Voice = std::uint32_t;

    /// Opens the default output. Null when there is none.
    static std::unique_ptr<SoundDevice> Open();
    /// Opens a device that plays into memory, in stereo at 44100 Hz; its time passes only in Render. Without its
    /// limiter it mixes as an output that has none would.
    static std::unique_ptr<SoundDevice> OpenLoopback(bool limited = true);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Plays a file that is decoded once and then kept. Returns 0 on failure. When too many
    /// voices play, the oldest that neither loops nor streams gives way.
    Voice Play(const std::filesystem::path& file, float gain, float pitch, bool loop);
    /// Streams a file from `startSeconds`, which wraps around in a loop. Loops have no gap. Returns 0 on failure.
    Voice Stream(const std::filesystem::path& file, float gain, double startSeconds, bool loop);

    void SetGain(Voice voice, float gain);
    /// The factor on the whole mix. Unlike a voice's gain, it may be above 1.
    void SetOutputGain(float gain);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);
    /// True until the voice ends or is stopped, also while it is paused.
    bool IsPlaying(Voice voice) const;

    /// Call once a frame: refills the streams, which hold about a second, and frees finished voices.
    void Update();
    /// Silences the whole device and holds every voice where it is.
    void SetSuspended(bool suspended);
    /// Mixes the next frames as interleaved stereo. Silence unless this is a loopback device.
    std::vector<float> Render(int frames);

private:
    struct State;

    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

/// Length of an Ogg file in seconds, 0 when unreadable. Needs no device.
double SoundLength(const std::filesystem::path& file);

}  // namespace soulstride
