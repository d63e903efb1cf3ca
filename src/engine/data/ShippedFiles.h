#pragma once

// Reading what ships with the game. The player's own files go through `Files`.

#include <filesystem>

#include "engine/data/Record.h"

namespace soulstride {

/// Logs what is wrong with the file, if anything, and returns false then.
bool ReadShippedJson(const std::filesystem::path& file, const Record::Visit& visit, bool strict);

/// The JSON files in a folder and its sub-folders, in order.
std::vector<std::filesystem::path> ListShippedJson(const std::filesystem::path& folder);

}  // namespace soulstride
