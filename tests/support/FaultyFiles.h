#pragma once

#include <fcntl.h>

#include <array>
#include <cerrno>

#include "platform/Files.h"

namespace soulstride {

/// Real files, on which the operation named by `fault` fails.
class FaultyFiles final : public Files {
public:
    enum class Fault {
        NONE,
        OPEN_TO_READ,
        OPEN_TO_WRITE,
        WRITE,
        /// Half of the bytes are written, then the disk is full.
        SHORT_WRITE,
        SYNC,
        RENAME,
    };
    static constexpr std::array WRITE_FAULTS = {Fault::OPEN_TO_WRITE, Fault::WRITE, Fault::SHORT_WRITE, Fault::SYNC,
                                                Fault::RENAME};

    Fault fault = Fault::NONE;
    /// So many operations of that kind succeed first.
    int spared = 0;
    /// Whether the fault goes away after it has struck.
    bool once = false;
    /// The most bytes that one write takes. Taking fewer than offered is no failure.
    std::size_t bytesPerWrite = std::string_view::npos;

private:
    static int Fail(int code) {
        errno = code;
        return -1;
    }

    bool Strikes(Fault kind) {
        if (fault != kind || spared-- > 0) {
            return false;
        }
        fault = once ? Fault::NONE : fault;
        return true;
    }

    int Open(const std::filesystem::path& path, int flags) override {
        const Fault relevant = (flags & O_ACCMODE) == O_RDONLY ? Fault::OPEN_TO_READ : Fault::OPEN_TO_WRITE;
        _diskFull = false;
        return Strikes(relevant) ? Fail(EACCES) : Files::Open(path, flags);
    }

    std::ptrdiff_t Write(int descriptor, std::string_view bytes) override {
        if (Strikes(Fault::WRITE) || _diskFull) {
            return Fail(ENOSPC);
        }
        _diskFull = Strikes(Fault::SHORT_WRITE);
        return Files::Write(descriptor, bytes.substr(0, _diskFull ? bytes.size() / 2 : bytesPerWrite));
    }

    int Sync(int descriptor) override { return Strikes(Fault::SYNC) ? Fail(EIO) : Files::Sync(descriptor); }

    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Strikes(Fault::RENAME) ? Fail(EIO) : Files::Rename(from, to);
    }

    bool _diskFull = false;
};

}  // namespace soulstride
