#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace soulstride {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The file stays behind; only the lock on it, which no file on the disk records, says that the folder is in use.
    const std::filesystem::path file = folder / "lock";
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        _failure = "can't open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int result = 0;
    while ((result = ::flock(_descriptor, LOCK_EX | LOCK_NB)) < 0 && errno == EINTR) {
    }
    if (result == 0) {
        _state = State::HELD;
        return;
    }
    _state = errno == EWOULDBLOCK ? State::IN_USE : State::UNKNOWN;
    _failure = "can't lock " + file.string() + ": " + std::strerror(errno);
    ::close(std::exchange(_descriptor, -1));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

}  // namespace soulstride
