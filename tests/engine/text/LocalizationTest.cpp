#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/Files.h"

namespace soulstride {
namespace {

namespace fs = std::filesystem;

TEST(LocalizeBeforeStart, TakesTheStoredLanguageOrElseTheDevicesIfItShipsAndWritesNothing) {
    std::string folder = fs::temp_directory_path() / "soulstride-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Files files;
    const fs::path stored = fs::path(folder) / "preferences.json";
    struct Case {
        const char* preferences;
        std::vector<std::string> languages;
        const char* start;
    };
    const Case cases[] = {
        {nullptr, {}, "Soulstride is already running."},
        {nullptr, {"fr-FR", "de-DE"}, "Soulstride läuft bereits."},
        {R"({"selected-locale": "de"})", {"en"}, "Soulstride läuft bereits."},
        {R"({"selected-locale": "en"})", {"de"}, "Soulstride is already running."},
        {R"({"selected-locale": "../de"})", {}, "Soulstride is already running."},
        {R"({"selected-locale": )", {}, "Soulstride is already running."},
    };
    for (const auto& [preferences, languages, start] : cases) {
        if (preferences) {
            ASSERT_EQ(files.WriteAtomically(stored, preferences), std::nullopt);
        }
        Device device{.assetFolder = ProgramFolder() / "assets", .dataFolder = folder, .files = &files};
        device.languages = languages;
        EXPECT_TRUE(LocalizeBeforeStart(device, "Start/FolderInUse").starts_with(start)) << preferences;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), preferences ? 1 : 0) << preferences;
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace soulstride
