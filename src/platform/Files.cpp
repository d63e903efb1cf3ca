#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace soulstride {
namespace {

namespace fs = std::filesystem;

class OpenFile final {
public:
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }

    const int descriptor;
};

std::string Failure(std::string_view action, const fs::path& path,
                    std::error_code code = {errno, std::generic_category()}) {
    return fmt::format("Can't {} {}: {}", action, path.string(), code.message());
}

}  // namespace

bool Files::Exists(const fs::path& path) const {
    std::error_code ignored;
    return fs::status(path, ignored).type() != fs::file_type::not_found;
}

bool Files::HasArrived(const fs::path& /*shipped*/) const {
    return true;
}

FileResult Files::Read(const fs::path& path) {
    const OpenFile file(Open(path, O_RDONLY));
    if (file.descriptor < 0) {
        return {{}, Failure("open", path)};
    }
    FileResult result;
    std::array<char, 16384> buffer;
    while (const std::ptrdiff_t count = ::read(file.descriptor, buffer.data(), buffer.size())) {
        if (count > 0) {
            result.text.append(buffer.data(), count);
        } else if (errno != EINTR) {
            return {{}, Failure("read", path)};
        }
    }
    return result;
}

std::optional<std::string> Files::WriteAtomically(const fs::path& path, std::string_view text) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        return Failure("create", folder, code);
    }
    const fs::path temporary = fs::path(path).concat(".tmp");
    std::optional<std::string> error = WriteToDisk(temporary, text);
    if (!error && Rename(temporary, path) < 0) {
        error = Failure("replace", path);
    }
    if (error) {
        ::unlink(temporary.c_str());
    } else {
        SyncFolder(folder);
    }
    return error;
}

FileResult Files::KeepCopy(const fs::path& path) {
    const FileResult original = Read(path);
    if (original.error) {
        return original;
    }
    fs::path copy;
    std::error_code code;
    int number = 0;
    do {
        copy = fmt::format("{}.kept-{}", path.string(), ++number);
        // The same bytes kept once are enough, however often they are found again.
        if (fs::is_regular_file(copy, code) && fs::file_size(copy, code) == original.text.size()) {
            const FileResult earlier = Read(copy);
            if (!earlier.error && earlier.text == original.text) {
                return {copy.filename().string(), std::nullopt};
            }
        }
    } while (fs::exists(copy, code));
    const auto error = code ? Failure("look for", copy, code) : WriteAtomically(copy, original.text);
    return {error ? std::string() : copy.filename().string(), error};
}

std::optional<std::string> Files::Remove(const fs::path& path) {
    std::error_code code;
    fs::remove(path, code);
    return code ? std::optional(Failure("remove", path, code)) : std::nullopt;
}

int Files::Open(const fs::path& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

std::ptrdiff_t Files::Write(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Files::Sync(int descriptor) {
    return ::fsync(descriptor);
}

int Files::Rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

std::optional<std::string> Files::WriteToDisk(const fs::path& path, std::string_view text) {
    const OpenFile file(Open(path, O_WRONLY | O_CREAT | O_TRUNC));
    if (file.descriptor < 0) {
        return Failure("create", path);
    }
    while (!text.empty()) {
        const std::ptrdiff_t count = Write(file.descriptor, text);
        if (count > 0) {
            text.remove_prefix(count);
        } else if (count == 0 || errno != EINTR) {
            return Failure("write", path);
        }
    }
    return Sync(file.descriptor) < 0 ? std::optional(Failure("flush", path)) : std::nullopt;
}

/// Makes a rename last through a power cut. If this fails, either file is still whole, so that is no error.
void Files::SyncFolder(const fs::path& folder) {
    const OpenFile file(Open(folder, O_RDONLY | O_DIRECTORY));
    if (file.descriptor >= 0) {
        Sync(file.descriptor);
    }
}

}  // namespace soulstride
