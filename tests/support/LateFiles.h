#pragma once

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/Files.h"

namespace soulstride {

/// Real files, of which some shipped ones are still on their way, as on a page that fetches them while the game runs.
class LateFiles final : public Files {
public:
    /// A shipped file, or every file below a shipped folder.
    void HoldBack(const std::filesystem::path& shipped) { _held.insert(shipped.lexically_normal()); }
    void Deliver(const std::filesystem::path& shipped) { _held.erase(shipped.lexically_normal()); }

    /// A folder has arrived once nothing below it is held back.
    bool HasArrived(const std::filesystem::path& shipped) const override {
        const std::filesystem::path asked = shipped.lexically_normal();
        return std::ranges::none_of(_held, [&](const auto& held) { return Holds(held, asked) || Holds(asked, held); });
    }

private:
    static bool Holds(const std::filesystem::path& folder, const std::filesystem::path& path) {
        return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
    }

    std::set<std::filesystem::path> _held;
};

}  // namespace soulstride
