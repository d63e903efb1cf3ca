#include "platform/SoundDevice.h"

#include "platform/SoundOutput.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>

namespace soulstride {
namespace {

constexpr std::size_t MAX_VOICES = 48;
constexpr int LOOPBACK_RATE = 44100;
constexpr int STREAM_BUFFERS = 8;
constexpr int STREAM_BUFFER_FRAMES = 6144;

/// Decodes a mono or stereo Ogg Vorbis file into OpenAL buffers.
class OggFile final {
public:
    explicit OggFile(const std::filesystem::path& path) : _open(ov_fopen(path.string().c_str(), &_file) == 0) {}
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;
    ~OggFile() {
        if (_open) {
            ov_clear(&_file);
        }
    }

    bool IsPlayable() { return _open && Frames() > 0 && Channels() <= 2; }
    std::int64_t Frames() { return ov_pcm_total(&_file, -1); }
    double Seconds() { return ov_time_total(&_file, -1); }
    bool Seek(double seconds) { return ov_time_seek(&_file, seconds) == 0; }

    /// Decodes up to `frames` into `buffer`, going on from the start if `loop`. False when nothing was left.
    bool Fill(ALuint buffer, std::int64_t frames, bool loop) {
        std::vector<char> bytes(static_cast<std::size_t>(frames * Channels()) * sizeof(std::int16_t));
        std::size_t filled = Read(bytes);
        while (loop && filled < bytes.size() && ov_pcm_seek(&_file, 0) == 0) {
            const std::size_t more = Read(std::span(bytes).subspan(filled));
            if (more == 0) {
                break;
            }
            filled += more;
        }
        if (filled > 0) {
            alBufferData(buffer, Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.data(),
                         static_cast<ALsizei>(filled), static_cast<ALsizei>(ov_info(&_file, 0)->rate));
        }
        return filled > 0;
    }

private:
    int Channels() { return ov_info(&_file, 0)->channels; }

    std::size_t Read(std::span<char> bytes) {
        constexpr int IS_BIG_ENDIAN = std::endian::native == std::endian::big;
        constexpr int IS_SIGNED = 1;
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const long count = ov_read(&_file, &bytes[filled], static_cast<int>(bytes.size() - filled), IS_BIG_ENDIAN,
                                       sizeof(std::int16_t), IS_SIGNED, nullptr);
            if (count > 0) {
                filled += static_cast<std::size_t>(count);
            } else if (count != OV_HOLE) {
                break;
            }
        }
        return filled;
    }

    OggVorbis_File _file{};
    bool _open;
};

/// The OpenAL source behind a voice and, for a stream, its file and ring of buffers.
class Source final {
public:
    Source() { alGenSources(1, &_id); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        alDeleteSources(1, &_id);
        if (_stream) {
            alDeleteBuffers(STREAM_BUFFERS, _ring.data());
        }
    }

    void Play(ALuint buffer, float pitch, bool loop) {
        _loop = loop;
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_id, AL_LOOPING, loop);
        alSourcef(_id, AL_PITCH, pitch);
        alSourcePlay(_id);
    }

    void Stream(std::unique_ptr<OggFile> file, bool loop) {
        _loop = loop;
        _stream = std::move(file);
        SendStraightToSpeakers(_id);
        alGenBuffers(STREAM_BUFFERS, _ring.data());
        for (const ALuint buffer : _ring) {
            Queue(buffer);
        }
        alSourcePlay(_id);
    }

    /// Refills a stream's played buffers, and restarts it if a long frame let it run dry.
    void Refill() {
        if (!_stream || _paused) {
            return;
        }
        const bool ranDry = Get(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_id, 1, &buffer);
            Queue(buffer);
        }
        if (ranDry && Get(AL_BUFFERS_QUEUED) > 0) {
            alSourcePlay(_id);
        }
    }

    void SetGain(float gain) { alSourcef(_id, AL_GAIN, std::max(gain, 0.0f)); }

    void SetPaused(bool paused) {
        _paused = paused;
        if (paused) {
            alSourcePause(_id);
        } else if (Get(AL_SOURCE_STATE) == AL_PAUSED) {
            alSourcePlay(_id);
        }
    }

    bool IsOneShot() const { return !_stream && !_loop; }
    bool IsFinished() const { return (!_stream || _exhausted) && Get(AL_SOURCE_STATE) == AL_STOPPED; }

private:
    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_id, property, &value);
        return value;
    }

    void Queue(ALuint buffer) {
        _exhausted = !_stream->Fill(buffer, STREAM_BUFFER_FRAMES, _loop);
        if (!_exhausted) {
            alSourceQueueBuffers(_id, 1, &buffer);
        }
    }

    ALuint _id = 0;
    std::unique_ptr<OggFile> _stream;
    std::array<ALuint, STREAM_BUFFERS> _ring{};
    bool _loop = false;
    bool _paused = false;
    bool _exhausted = false;
};

}  // namespace

struct SoundDevice::State final {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool suspended = false;
    Voice lastVoice = 0;
    std::map<Voice, Source> voices;                   // Oldest first.
    std::map<std::filesystem::path, ALuint> decoded;  // 0 for an unreadable file.

    ~State() {
        if (context) {
            MakeCurrent();
            voices.clear();
            for (const auto& [file, buffer] : decoded) {
                alDeleteBuffers(1, &buffer);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }

    bool Start(OpenedOutput opened) {
        device = opened.device;
        context = opened.context;
        return context != nullptr;
    }

    /// OpenAL addresses one context at a time, and several devices may be open.
    void MakeCurrent() const {
        if (alcGetCurrentContext() != context) {
            alcMakeContextCurrent(context);
        }
    }

    Source* Find(Voice voice) {
        MakeCurrent();
        const auto found = voices.find(voice);
        return found == voices.end() ? nullptr : &found->second;
    }

    ALuint Decode(const std::filesystem::path& file) {
        const auto [entry, isNew] = decoded.try_emplace(file, 0);
        if (isNew) {
            if (OggFile ogg(file); ogg.IsPlayable()) {
                alGenBuffers(1, &entry->second);
                ogg.Fill(entry->second, ogg.Frames(), false);
            }
        }
        return entry->second;
    }

    /// Adds the voice `lastVoice`. Null when all voices are taken and none can give way.
    Source* AddVoice(float gain) {
        if (voices.size() >= MAX_VOICES) {
            const auto oldest = std::ranges::find_if(voices, [](const auto& v) { return v.second.IsOneShot(); });
            if (oldest == voices.end()) {
                return nullptr;
            }
            voices.erase(oldest);
        }
        Source& source = voices[++lastVoice];
        source.SetGain(gain);
        return &source;
    }
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    auto state = std::make_unique<State>();
    if (!state->Start(OpenOutput())) {
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(bool limited) {
    auto state = std::make_unique<State>();
    state->loopback = true;
    if (!state->Start(OpenLoopbackOutput(LOOPBACK_RATE, limited))) {
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

SoundDevice::Voice SoundDevice::Play(const std::filesystem::path& file, float gain, float pitch, bool loop) {
    _state->MakeCurrent();
    const ALuint buffer = _state->Decode(file);
    Source* source = buffer != 0 ? _state->AddVoice(gain) : nullptr;
    if (!source) {
        return 0;
    }
    source->Play(buffer, pitch, loop);
    return _state->lastVoice;
}

SoundDevice::Voice SoundDevice::Stream(const std::filesystem::path& file, float gain, double startSeconds, bool loop) {
    auto ogg = std::make_unique<OggFile>(file);
    if (!ogg->IsPlayable()) {
        return 0;
    }
    if (startSeconds > 0 && !ogg->Seek(loop ? std::fmod(startSeconds, ogg->Seconds()) : startSeconds)) {
        return 0;
    }
    _state->MakeCurrent();
    Source* source = _state->AddVoice(gain);
    if (!source) {
        return 0;
    }
    source->Stream(std::move(ogg), loop);
    return _state->lastVoice;
}

void SoundDevice::SetGain(Voice voice, float gain) {
    if (Source* source = _state->Find(voice)) {
        source->SetGain(gain);
    }
}

void SoundDevice::SetOutputGain(float gain) {
    _state->MakeCurrent();
    alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void SoundDevice::SetPaused(Voice voice, bool paused) {
    if (Source* source = _state->Find(voice)) {
        source->SetPaused(paused);
    }
}

void SoundDevice::Stop(Voice voice) {
    _state->MakeCurrent();
    _state->voices.erase(voice);
}

bool SoundDevice::IsPlaying(Voice voice) const {
    const Source* source = _state->Find(voice);
    return source && !source->IsFinished();
}

void SoundDevice::Update() {
    _state->MakeCurrent();
    for (auto& [voice, source] : _state->voices) {
        source.Refill();
    }
    std::erase_if(_state->voices, [](const auto& entry) { return entry.second.IsFinished(); });
}

void SoundDevice::SetSuspended(bool suspended) {
    _state->suspended = suspended;
    if (_state->loopback) {
        return;
    }
    SetOutputPaused(_state->device, suspended);
}

std::vector<float> SoundDevice::Render(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(frames, 0)));
    if (_state->loopback && !_state->suspended && frames > 0) {
        RenderOutput(_state->device, samples.data(), frames);
    }
    return samples;
}

double SoundLength(const std::filesystem::path& file) {
    OggFile ogg(file);
    return ogg.IsPlayable() ? ogg.Seconds() : 0.0;
}

}  // namespace soulstride
