#pragma once

// One copy of the program at a time on a data folder: two would each save over the other's play.

#include <filesystem>
#include <string>

namespace soulstride {

/// Holds the data folder for this copy of the program while it lives. The system lets go of the lock when the process
/// ends, however it ends, so a copy that was killed or crashed stops no later one. A platform whose storage has other
/// rules gives this class a variant of its own.
class FolderLock final {
public:
    enum class State {
        HELD,
        /// Another copy of the program holds it.
        IN_USE,
        /// It can't be told, for the reason in `Failure`; whoever can't write there can't overwrite anything either.
        UNKNOWN,
    };

    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State GetState() const { return _state; }
    const std::string& Failure() const { return _failure; }

private:
    int _descriptor = -1;
    State _state = State::UNKNOWN;
    std::string _failure;
};

}  // namespace soulstride
