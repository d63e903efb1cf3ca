// A save as the desktop program wrote it, in desktop/: a late game, so that every saving class has its record. The
// preferences beside it are those of the player who wrote it, so that the game starts as it would for them; they hold
// texts only, and are no part of the save. The browser's program runs these tests too, so passing there means that it
// reads a desktop save and writes back, to the byte, what the desktop would read.
//
// To make the files again, after a change to what a save holds, run the desktop build's tests with
//     --gtest_also_run_disabled_tests --gtest_filter=DesktopSave.DISABLED_Make

#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/SaveSystem.h"
#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "platform/Files.h"
#include "progression/tree/WorldTreeController.h"
#include "support/Rig.h"
#include "support/Stages.h"
#include "support/TimeZone.h"

namespace soulstride {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURE = SOULSTRIDE_DESKTOP_SAVE;

/// The files under the data folder that the game writes; the lock and the kept copies are no part of a save.
const fs::path SAVE = fs::path("data") / "saveData.bin";
const fs::path PREFERENCES = PREFERENCES_FILE;
/// A save gives its instants in local time, so the zone is that of the files: one half an hour off the hour, so that
/// the offsets are written in full.
constexpr const char* ZONE = "NST3:30";

std::string Read(const fs::path& path) {
    const FileResult file = Files().Read(path);
    EXPECT_EQ(file.error, std::nullopt) << path;
    return file.text;
}

TEST(DesktopSave, DISABLED_Make) {
    const TimeZone zone(ZONE);
    Rig rig;
    MakeLateGame(rig);
    SaveSystem::Instance()->Save();
    fs::create_directories(FIXTURE / "data");
    for (const fs::path& file : {SAVE, PREFERENCES}) {
        fs::copy_file(rig.DataFolder() / file, FIXTURE / file, fs::copy_options::overwrite_existing);
    }
}

TEST(DesktopSave, LoadsAndIsWrittenBackToTheByte) {
    const TimeZone zone(ZONE);
    // Made again, the files must still be full: every class with a record that holds something.
    SaveSystem::SaveData fixture;
    ASSERT_EQ(FromJson(Read(FIXTURE / SAVE), fixture), std::nullopt);
    for (const SaveSystem::Data& entry : fixture.dataList) {
        EXPECT_NE(entry.json, "") << entry.componentName;
    }
    Rig rig(Rig::Start::EMPTY);
    fs::create_directories(rig.DataFolder() / "data");
    for (const fs::path& file : {SAVE, PREFERENCES}) {
        ASSERT_EQ(Files().WriteAtomically(rig.DataFolder() / file, Read(FIXTURE / file)), std::nullopt);
    }
    rig.Quit();
    rig.Launch(Rig::Start::BEFORE_LOAD);
    ASSERT_TRUE(rig.StepStillUntil([] { return WorldTreeController::Instance()->HasLoadedData(); }));
    EXPECT_FALSE(SaveSystem::Instance()->FoundDamage());
    // What is compared must be written anew, not left over from the copy.
    fs::remove(rig.DataFolder() / SAVE);
    SaveSystem::Instance()->Save();
    EXPECT_EQ(Read(rig.DataFolder() / SAVE), Read(FIXTURE / SAVE));
    EXPECT_TRUE(rig.Errors().empty());
}

}  // namespace
}  // namespace soulstride
