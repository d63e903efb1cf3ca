#pragma once

// The player's files. Nothing here throws, and no failure damages a file that was already there.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace soulstride {

/// A text, or the reason why there is none.
struct FileResult {
    std::string text;
    std::optional<std::string> error;
};

class Files {
public:
    virtual ~Files() = default;

    /// Also true when it can't be told, so that an unreachable file is never taken for a missing one.
    bool Exists(const std::filesystem::path& path) const;
    FileResult Read(const std::filesystem::path& path);
    /// Creates the folder if need be. A kill, a power cut or a full disk leaves the old file or the new one, whole.
    /// Returns what went wrong, or nothing.
    [[nodiscard]] std::optional<std::string> WriteAtomically(const std::filesystem::path& path, std::string_view text);
    /// Keeps the file's present content as "NAME.kept-N" beside it, never replacing an earlier copy; the file stays.
    /// Content kept already, byte for byte, is not kept again: the result names the earlier copy.
    /// The result's text is the copy's file name.
    FileResult KeepCopy(const std::filesystem::path& path);
    /// Returns what went wrong, or nothing. A missing file is no error.
    std::optional<std::string> Remove(const std::filesystem::path& path);

    /// Whether a file that ships with the game, or every file below a shipped folder, is at hand. Always true where the
    /// program starts with all of its files, as on a desktop. A browser's page starts with what the title screen needs
    /// and fetches the rest while the game runs; a file still on its way is fetched next once it has been asked for.
    virtual bool HasArrived(const std::filesystem::path& shipped) const;

protected:
    // The system's calls, for tests to make fail. Each returns a negative number and sets `errno` on failure.
    virtual int Open(const std::filesystem::path& path, int flags);
    virtual std::ptrdiff_t Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    std::optional<std::string> WriteToDisk(const std::filesystem::path& path, std::string_view text);
    void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace soulstride
