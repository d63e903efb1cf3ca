/*
 * Reads a JSON file through a `Record` visitor and lists the JSON files under a folder, with
 * failures ending in the log or in a shorter list.
 */
#include "engine/data/ShippedFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scene/Log.h"

namespace soulstride {

bool ReadShippedJson(const std::filesystem::path& file, const Record::Visit& visit, bool strict) {
    const std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file does open, so it fails in `Record::Read` instead.
    const auto error = stream ? Record::Read(text.str(), visit, strict) : "the file is missing";
    if (error) {
        Log::Error(file.string() + ": " + *error);
    }
    return !error;
}

std::vector<std::filesystem::path> ListShippedJson(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code, a folder that can't be opened gives the end at once.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".json") {
            files.push_back(entry->path());
        }
    }
    // The file system promises no order.
    std::ranges::sort(files);
    return files;
}

}  // namespace soulstride
