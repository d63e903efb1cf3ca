// Measures how long the game takes to read files of a few megabytes in shapes that no save of its own has: many keys,
// deep nesting, long lists and texts. Reading must grow with the size of a file, whatever its shape. Prints a line for
// each, with the milliseconds of the wall clock and of the processor; the first argument, if any, sets the megabytes of
// each file.

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Stopwatch.h"
#include "core/save/SaveSystem.h"
#include "engine/data/Preferences.h"
#include "platform/Files.h"
#include "support/Rig.h"
#include "support/Stages.h"
#include "support/UnsyncedFiles.h"

using namespace soulstride;

namespace {

using Json = nlohmann::ordered_json;

std::size_t bytes = 4 << 20;

/// Of the processor's time, which other work on the machine disturbs less than the wall clock's.
template <class Work>
double ProcessorMillisecondsOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// `{"k0000001":"1",...}`, of the size.
std::string ManyKeys(std::string_view value) {
    std::string text = "{";
    for (int i = 0; text.size() < bytes; ++i) {
        text += fmt::format("{}\"k{:07}\":{}", i == 0 ? "" : ",", i, value);
    }
    return text + "}";
}

/// The record with so many keys added that it has the size.
std::string Swollen(const std::string& record, std::string_view key, std::size_t keyLength) {
    std::string text = record.substr(0, record.size() - 1);
    for (int i = 0; text.size() < bytes; ++i) {
        text += fmt::format(",\"{}{:0{}}\":0", key, i, keyLength);
    }
    return text + "}";
}

/// `[0,0,...]`, or `[[...[0]...]]` as deep as the game takes, again and again.
std::string LongList(int depth) {
    std::string nested = std::string(depth, '[') + "0" + std::string(depth, ']');
    std::string text = "[" + nested;
    while (text.size() < bytes) {
        text += "," + nested;
    }
    return text + "]";
}

class Shapes final {
public:
    explicit Shapes(const std::string& save) : _envelope(Json::parse(save)) {}

    /// The save with one record replaced.
    std::string WithRecord(std::string_view name, const std::function<std::string(const std::string&)>& change) const {
        Json envelope = _envelope;
        for (Json& entry : envelope["dataList"]) {
            if (entry["componentName"] == name) {
                entry["json"] = change(entry["json"].get<std::string>());
            }
        }
        return envelope.dump(2);
    }

    /// The save with entries that belong to nothing.
    std::string WithStrangers() const {
        const std::string save = _envelope.dump(2);
        std::string strangers;
        for (int i = 0; strangers.size() < bytes; ++i) {
            strangers += fmt::format(R"({{"componentName":"X","guid":"{:036}","json":"{{}}"}},)", i);
        }
        const std::size_t list = save.find('[') + 1;
        return save.substr(0, list) + strangers + save.substr(list);
    }

private:
    Json _envelope;
};

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void MeasureSave(Rig& rig, std::string_view name, const std::string& text) {
    Write(SaveSystem::FilePath(), text);
    rig.log.clear();
    double processor = 0;
    const double milliseconds = MillisecondsOf(
        [&processor] { processor = ProcessorMillisecondsOf([] { SaveSystem::Instance()->ProcessSaveData(); }); });
    fmt::print("{:<24} {:>9.1f} ms {:>9.1f} ms cpu  {:>5.1f} MB  {}\n", name, milliseconds, processor,
               static_cast<double>(text.size()) / (1 << 20), rig.Errors().empty() ? "accepted" : "refused");
    std::filesystem::remove(SaveSystem::FilePath());
}

void MeasurePreferences(const std::filesystem::path& folder) {
    UnsyncedFiles files;
    const std::filesystem::path path = folder / "many.json";
    const std::string text = ManyKeys("\"1\"");
    Write(path, text);
    double processor = 0;
    const double milliseconds =
        MillisecondsOf([&] { processor = ProcessorMillisecondsOf([&] { PreferenceStore store(files, path); }); });
    fmt::print("{:<24} {:>9.1f} ms {:>9.1f} ms cpu  {:>5.1f} MB\n", "preference_keys", milliseconds, processor,
               static_cast<double>(text.size()) / (1 << 20));
}

}  // namespace

int main(int count, char** arguments) {
    if (count > 1) {
        bytes = static_cast<std::size_t>(std::atof(arguments[1]) * (1 << 20));
    }
    UnsyncedFiles files;
    Rig rig({.files = &files});
    MakeMiddleGame(rig);
    MeasurePreferences(rig.DataFolder());
    const Shapes shapes(SaveSystem::Instance()->GetSaveDataJson());
    MeasureSave(rig, "record_unknown_keys", shapes.WithRecord("Statistics", [](const std::string& record) {
        return Swollen(record, "unknown", 50);
    }));
    MeasureSave(rig, "map_many_keys", shapes.WithRecord("Inventory", [](const std::string&) {
        return R"({"items":)" + ManyKeys("1") + "}";
    }));
    MeasureSave(rig, "map_unknown_enum_keys", shapes.WithRecord("TimerController", [](const std::string&) {
        return R"({"timers":)" + ManyKeys("1") + "}";
    }));
    MeasureSave(rig, "long_list", shapes.WithRecord("CraftingController", [](const std::string&) {
        return R"({"processes":)" + LongList(0) + "}";
    }));
    MeasureSave(rig, "deep_lists", shapes.WithRecord("Player", [](const std::string& record) {
        return record.substr(0, record.size() - 1) + R"(,"deep":)" + LongList(60) + "}";
    }));
    MeasureSave(rig, "too_deep", shapes.WithRecord("Player", [](const std::string& record) {
        return record.substr(0, record.size() - 1) + R"(,"deep":)" + std::string(bytes, '[') + "}";
    }));
    MeasureSave(rig, "long_text", shapes.WithRecord("WorldController", [](const std::string& record) {
        return record.substr(0, record.size() - 1) + R"(,"text":")" + std::string(bytes, 'x') + "\"}";
    }));
    MeasureSave(rig, "many_entries", shapes.WithStrangers());
    MeasureSave(rig, "intact", SaveSystem::Instance()->GetSaveDataJson());
}
