#include "engine/data/Assets.h"

#include <fmt/format.h>

#include "engine/data/ShippedFiles.h"

namespace soulstride {

std::vector<std::string> AssetStore::List(std::string_view folder) const {
    const std::filesystem::path data = _root / "data";
    std::vector<std::string> paths;
    for (const auto& file : ListShippedJson(data / folder)) {
        paths.push_back(file.lexically_relative(data).replace_extension().generic_string());
    }
    return paths;
}

bool AssetStore::Read(std::string_view path, const Record::Visit& visit) const {
    return ReadShippedJson(_root / "data" / fmt::format("{}.json", path), visit, true);
}

}  // namespace soulstride
