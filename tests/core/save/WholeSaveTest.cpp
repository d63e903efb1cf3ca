/*
 * Tests saving with all the game's own classes, on games played to a middle or a late stage.
 * Records are taken from the running game as text, by class name, and compared with those taken
 * after a load, along with the values of the properties, which show whether a bonus was lost or
 * counted twice. Most loads go through LoadIntoNewGame, which starts the game anew on a given file
 * and sets the clock so that no time away is credited. The other tests damage a file or mark it as
 * an older version and check what the player is told and what is left.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "core/save/SaveSystem.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Record.h"
#include "platform/Files.h"
#include "progression/quests/QuestManager.h"
#include "progression/tree/WorldTreeController.h"
#include "run/hero/Player.h"
#include "support/Rig.h"
#include "support/Stages.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

using testing::IsEmpty;
using Records = std::map<std::string, std::string>;

// Asks the running game for its save rather than reading the file, so it shows the state of this
// moment and needs no Save before it.
SaveSystem::SaveData Envelope() {
    SaveSystem::SaveData envelope;
    EXPECT_EQ(FromJson(SaveSystem::Instance()->GetSaveDataJson(), envelope), std::nullopt);
    return envelope;
}

/// Without the play time, to which even the frame of the load adds.
Records CurrentRecords() {
    // Takes the member up to the next comma, which stays behind. That does no harm, as the results
    // are only compared with each other and not parsed again.
    const std::regex playTime("\"playTime\":[^,]*");
    Records records;
    for (const SaveSystem::Data& entry : Envelope().dataList) {
        records[entry.componentName] = std::regex_replace(entry.json, playTime, "");
    }
    return records;
}

// Goes by the names in expected; one that actual lacks makes at() throw, which fails the test as
// well.
void ExpectSame(const Records& actual, const Records& expected) {
    for (const auto& [name, json] : expected) {
        EXPECT_EQ(actual.at(name), json) << name;
    }
}

// The values are compared by position, so All() must list the properties in the same order in both
// games.
std::vector<std::string> PropertyValues() {
    std::vector<std::string> values;
    for (const AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        values.push_back(property->GetModifiedValue().ToString());
    }
    return values;
}

/// Starts the game anew on this file, with no time gone by. Gives the records as they are right after the load.
Records LoadIntoNewGame(Rig& rig, const SaveSystem::SaveData& envelope) {
    // Read before the restart, as the moment to which the clock is put back below.
    const double savedAt = TheDevice().unixSeconds();
    EXPECT_EQ(Files().WriteAtomically(SaveSystem::FilePath(), ToJson(envelope, true)), std::nullopt);
    rig.Quit();
    rig.Launch(Rig::Start::BEFORE_LOAD);
    // Puts the clock one frame before savedAt, so that the frame of the load, 1/60 s long, ends
    // just on it. If the restart took the clock from 1000 to 1002 s, it goes back by 2 s and a
    // frame. Otherwise the game would count the difference as time away and the records would
    // change.
    rig.MoveWallClock(savedAt - TheDevice().unixSeconds() - 1.0 / 60);
    Records loaded;
    Tracked listener;
    SaveSystem& saves = *SaveSystem::Instance();
    // Subscribed during the load, so as to come after every class's own handler.
    saves.onDataPassed.Subscribe(
        &listener, [&] { saves.onDataProcessed.Subscribe(&listener, [&] { loaded = CurrentRecords(); }); });
    // The world tree takes its data later than the other classes, so the game is complete only
    // now, while the records in loaded date from before.
    EXPECT_TRUE(rig.AdvanceUntil([] { return WorldTreeController::Instance()->HasLoadedData(); }));
    return loaded;
}

// The names are gathered in a list and not a set, so that a class that saves twice fails here too.
// A new saving class has to be added to the names below.
TEST(WholeSave, EverySavingClassHasARecordUnderAKeyOfItsOwn) {
    Rig rig;
    MakeLateGame(rig);
    std::vector<std::string> names;
    std::set<std::string> guids;
    for (const SaveSystem::Data& entry : Envelope().dataList) {
        names.push_back(entry.componentName);
        // The guid decides who gets a record, so a second use of one would hand a class the data
        // of another; insert reports false for it.
        EXPECT_TRUE(guids.insert(entry.guid).second) << entry.componentName;
        // An empty text or a null would also be an entry, but one that holds nothing.
        EXPECT_THAT(entry.json, testing::StartsWith("{")) << entry.componentName;
    }
    EXPECT_THAT(names, testing::UnorderedElementsAreArray({"PlayerDamageProperty",
                                                           "PlayerHealthProperty",
                                                           "CritChanceProperty",
                                                           "BlockingProperty",
                                                           "CpsProperty",
                                                           "SoulsProperty",
                                                           "CurrencyController",
                                                           "Statistics",
                                                           "EnergyController",
                                                           "TimeController",
                                                           "TimerController",
                                                           "Player",
                                                           "WorldController",
                                                           "LevelProgressController",
                                                           "EnemyLevelController",
                                                           "ClassController",
                                                           "ClassSkillController",
                                                           "Inventory",
                                                           "EternalArmorController",
                                                           "CraftingController",
                                                           "PickaxeController",
                                                           "HammerController",
                                                           "CauldronController",
                                                           "AlchemyController",
                                                           "WorldTreeController",
                                                           "HardmodeController",
                                                           "MinerCompanion",
                                                           "HunterCompanion",
                                                           "QuestController",
                                                           "TutorialController",
                                                           "TutorialTextController"}));
}

TEST(WholeSave, ALateGameLoadsAndSavesBackToTheSameRecords) {
    Rig rig;
    MakeLateGame(rig);
    const Records saved = CurrentRecords();
    const std::vector<std::string> values = PropertyValues();
    Records loaded = LoadIntoNewGame(rig, Envelope());
    // The hero's health has room for the generators' bonus only once the tree has given it back.
    const std::regex health(R"("currentHealth":\{[^}]*\})");
    // Must stay alive and unchanged while restoredHealth is in use, since a match only points into
    // the text it was found in.
    const Records restored = CurrentRecords();
    std::smatch restoredHealth;
    ASSERT_TRUE(std::regex_search(restored.at("Player"), restoredHealth, health));
    // The health is taken from the later state, after the tree, and everything else from right
    // after the load, so ExpectSame checks both against the saved game in one go.
    loaded.at("Player") = std::regex_replace(loaded.at("Player"), health, restoredHealth.str());
    ExpectSame(loaded, saved);
    EXPECT_EQ(restored.at("WorldTreeController"), saved.at("WorldTreeController"));
    EXPECT_EQ(PropertyValues(), values);
    EXPECT_THAT(rig.Errors(), IsEmpty());
}

// Loads into a game that is already running, where a class that adds its bonuses without first
// clearing the old ones would count them twice.
TEST(WholeSave, ASecondLoadChangesNothing) {
    for (const auto make : {MakeMiddleGame, MakeLateGame}) {
        Rig rig;
        make(rig);
        // The load below reads the file, so the file must hold the very state that it is compared
        // with.
        SaveSystem::Instance()->Save();
        const Records saved = CurrentRecords();
        const std::vector<std::string> values = PropertyValues();
        SaveSystem::Instance()->ProcessSaveData();
        ExpectSame(CurrentRecords(), saved);
        EXPECT_EQ(PropertyValues(), values);
        EXPECT_THAT(rig.Errors(), IsEmpty());
    }
}

TEST(WholeSave, ThePlayerIsToldOnceOfADamagedFile) {
    Rig rig;
    CurrencyController::Instance()->AddGold(500);
    std::string renamed = SaveSystem::Instance()->GetSaveDataJson();
    renamed = std::regex_replace(renamed, std::regex("jumps"), "jumpz");
    const std::filesystem::path path = SaveSystem::FilePath();
    // The order matters: the first text loses the whole game, and the second, made from the game
    // with its 500 gold, brings it back for the last check.
    for (const std::string& damaged : {std::string("{ cut off"), renamed}) {
        ASSERT_FALSE(TheDevice().files->WriteAtomically(path, damaged));
        // Clears the copy of the pass before, so that this one is again kept under number 1. Where
        // there is none, remove just returns false.
        std::filesystem::remove(path.string() + ".kept-1");
        rig.Restart();
        EXPECT_TRUE(PopupMessage::Instance()->IsShown());
        EXPECT_EQ(Files().Read(path.string() + ".kept-1").text, damaged);
        rig.Advance(1);
        if (rig.FindWidget("OfflineContinue")) {
            rig.Tap("OfflineContinue");  // What was kept of the game was away for a while.
        }
        rig.Tap("PopupOkay");
        // Replaces the damaged file with a whole one, without which the next start would have
        // cause to show the message again.
        SaveSystem::Instance()->Save();
        rig.Restart();
        EXPECT_FALSE(PopupMessage::Instance()->IsShown());
    }
    EXPECT_TRUE(rig.Logged("lifetime.jumpz is unknown"));
    EXPECT_GE(CurrencyController::Instance()->Coins(), 500) << "what was whole is lost";
}

// Marks the same late game as version 0, 1 and so on, so that whatever differs after the load
// comes from the upgrade steps. The envelope is taken once, before the loop, and no pass starts
// from records that an earlier one has upgraded.
TEST(WholeSave, OlderVersionsAreUpgradedStepByStep) {
    Rig rig;
    MakeLateGame(rig);
    const Records saved = CurrentRecords();
    SaveSystem::SaveData envelope = Envelope();
    for (envelope.version = 0; envelope.version < SaveSystem::version; ++envelope.version) {
        SCOPED_TRACE(envelope.version);
        const Records loaded = LoadIntoNewGame(rig, envelope);
        // The step to version 2 drops the quests; the step to 3 sets the flat soul stats anew.
        EXPECT_EQ(QuestManager::Instance()->GetNotClaimedQuests().empty(), envelope.version < 2);
        EXPECT_NE(loaded.at("EternalArmorController"), saved.at("EternalArmorController"));
        EXPECT_NE(loaded.at("Player"), saved.at("Player"));
        EXPECT_EQ(Player::Instance()->equipments.size(), 6u);
        for (const std::string untouched : {"Inventory", "WorldTreeController", "WorldController"}) {
            EXPECT_EQ(loaded.at(untouched), saved.at(untouched));
        }
        // Once loaded, the game writes the current version, so the steps will not run a second
        // time on the same records.
        EXPECT_EQ(Envelope().version, SaveSystem::version);
    }
    EXPECT_THAT(rig.Errors(), IsEmpty());
}

}  // namespace
}  // namespace soulstride
