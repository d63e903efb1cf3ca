/*
 * Tests the save system on two small saving components, A and B, in an otherwise empty game whose
 * disk can be told to fail. A test puts a file in place, has ProcessSaveData load it and hand the
 * components their records, then looks at the counts, the events, the log and the files left on
 * the disk. Requests made before a load has finished are dropped, so a test that wants a write
 * calls ProcessSaveData first. The last test runs on the whole game instead, for the preferences
 * written along with a save.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/save/AutoSaveController.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "core/time/TimeStop.h"
#include "support/FaultyFiles.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

// Holds one number as its whole state, so that a test can tell a record that was taken from one
// that was dropped.
class Counter final : public Component {
public:
    struct SaveData {
        int count = 0;

        void Members(Record& record) {
            record("count", count);
            // Turns away a record that parses but makes no sense, so that a count of -1 is damage
            // just as a text in place of the number is.
            record.Require(count >= 0, "the count is negative");
        }
    };

    int count = 0;

    SaveComponent& Hooks() { return *GetObject().Get<SaveComponent>(); }

private:
    void OnCreated() override { Hooks().Bind(this, &Counter::OnSave, &Counter::OnLoad); }
    SaveData OnSave() { return {count}; }
    // Without a record the count must go back to 0 rather than stay as it is, since a load can run
    // on a component that already holds a value.
    void OnLoad(std::optional<SaveData> data) { count = data ? data->count : 0; }
};

// The order of the members matters: the rig is given the address of files, which must therefore be
// built before it and outlive it, and the members below need the game that the rig has started.
class Saving : public testing::Test {
protected:
    static std::string Envelope(int version, std::string first, std::string second) {
        return ToJson(SaveSystem::SaveData{{}, version, {{"A", "a", std::move(first)}, {"B", "b", std::move(second)}}});
    }

    // WriteAtomically gives back an error or nothing, so false means written. A fault that is
    // already set can hit this write too, which is why the tests put their files first and set the
    // fault after.
    void Put(const std::string& text, const std::filesystem::path& path = SaveSystem::FilePath()) {
        ASSERT_FALSE(files.WriteAtomically(path, text));
    }
    std::string OnDisk(const std::string& suffix = "") {
        return files.Read(SaveSystem::FilePath().string() + suffix).text;
    }

    FaultyFiles files;
    Rig rig{Rig::Options{.start = Rig::Start::EMPTY, .files = &files}};
    SaveSystem& saves = *SaveSystem::Instance();
    Counter& a = AddSaving<Counter>(rig.Root(), "A", "a");
    Counter& b = AddSaving<Counter>(rig.Root(), "B", "b");
};

// The play time is 1 day (86400 s), 2 hours (7200 s), 3 minutes (180 s) and 4.5671 s; its fraction
// is written to the millisecond and filled up to seven digits. B is switched off and so gets no
// entry at all.
TEST_F(Saving, WritesTheEnvelopeToTheByte) {
    saves.ProcessSaveData();
    b.GetObject().SetActive(false);
    a.count = 7;
    saves.playTime = 93784.5671;
    saves.Save();
    EXPECT_EQ(OnDisk(), R"({
  "playTime": "1.02:03:04.5670000",
  "version": 3,
  "dataList": [
    {
      "componentName": "A",
      "guid": "a",
      "json": "{\"count\":7}"
    }
  ]
})");
}

// Of the four requests only the last may write. The one made within onDataProcessed still counts
// as during the load, and the one made while saving is prevented is not made up for by
// AllowSaving, or "saved" would stand there twice.
TEST_F(Saving, DropsRequestsBeforeAndDuringTheLoadAndWhilePrevented) {
    std::string events;
    saves.onDataProcessed.Subscribe(&a, [&] { events += "processed ", saves.Save(); });
    saves.onDataPassed.Subscribe(&a, [&] { events += "passed "; });
    saves.onSavedLocal.Subscribe(&a, [&] { events += "saved "; });
    saves.Save();
    saves.ProcessSaveData();
    saves.PreventSaving();
    saves.Save();
    EXPECT_FALSE(files.Exists(SaveSystem::FilePath()));
    saves.AllowSaving();
    saves.Save();
    EXPECT_EQ(events, "passed processed saved ");
}

TEST_F(Saving, AFailedWriteLeavesTheOldSave) {
    const std::string old = Envelope(3, R"({"count":1})", R"({"count":0})");
    Put(old);
    saves.ProcessSaveData();
    saves.onSavedLocal.Subscribe(&a, [] { ADD_FAILURE() << "reported as saved"; });
    for (const auto fault : FaultyFiles::WRITE_FAULTS) {
        files.fault = fault;
        // After a failure a plain Save waits for the next interval, so only this call is sure to
        // reach the disk again for each fault.
        saves.SaveOnInterval();
        EXPECT_EQ(OnDisk(), old);
        EXPECT_FALSE(saves.IsProcessing());
    }
    // A write that fails and one that is cut short both find the disk full, which is said once.
    EXPECT_EQ(rig.Errors().size(), FaultyFiles::WRITE_FAULTS.size() - 1);
}

TEST_F(Saving, AFailedSaveIsTriedAgainAtTheNextIntervalAndLoggedOnlyWhenTheFailureChanges) {
    saves.ProcessSaveData();
    int failures = 0, saved = 0;
    saves.onSaveFailed.Subscribe(&a, [&failures] { ++failures; });
    saves.onSavedLocal.Subscribe(&a, [&saved] { ++saved; });
    rig.Root().AddChild("AutoSave").Add<AutoSaveController>(2.0f);
    files.fault = FaultyFiles::Fault::WRITE;
    rig.Advance(2.1f);
    ASSERT_EQ(failures, 1);
    saves.Save();  // A kill, say: it waits for the interval.
    rig.Advance(1.5f);
    EXPECT_EQ(failures, 1);
    rig.Advance(4);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(rig.Errors().size(), 1);

    files.fault = FaultyFiles::Fault::SYNC;
    rig.Advance(2);
    EXPECT_EQ(rig.Errors().size(), 2);
    files.fault = FaultyFiles::Fault::NONE;
    rig.Advance(2);
    EXPECT_EQ(std::pair(failures, saved), std::pair(4, 1));
    EXPECT_TRUE(rig.Logged("saved again"));
    // The success has ended the wait, so a plain Save writes at once again.
    saves.Save();
    EXPECT_EQ(saved, 2);
}

TEST_F(Saving, ADamagedRecordStartsFreshAloneAndEveryDamagedFileIsKept) {
    int copies = 0;
    for (const char* damaged : {"{", "null", R"({"count":"x"})", R"({"count":-1})"}) {
        const std::string text = Envelope(3, damaged, R"({"count":5})");
        // Neither expected result is 9, so a component that the load passed over would show.
        a.count = b.count = 9;
        Put(text);
        saves.ProcessSaveData();
        saves.Save();
        EXPECT_EQ(std::pair(a.count, b.count), std::pair(0, 5)) << damaged;
        EXPECT_EQ(OnDisk(".kept-" + std::to_string(++copies)), text);
    }
}

// Each of these leaves valid JSON, which only a file of this version can be held to: every build of it writes one whole
// record for each saving class, and nothing else.
TEST_F(Saving, AFileOfThisVersionThatWasNotTakenWholeIsKeptAndReported) {
    const std::string whole = Envelope(3, R"({"count":7})", R"({"count":5})");
    // What to change, and what B is left with.
    const std::tuple<std::string, std::string, int> damage[] = {
        {R"("dataList")", R"("dataLists")", 0},     {R"("version":3,)", R"("version":3,"extra":1,)", 5},
        {R"("guid":"a")", R"("guid":null)", 5},     {R"("guid":"a")", R"("guid":"z")", 5},
        {R"("guid":"a")", R"("guid":"b")", 7},      {R"("json":"{\"count\":7}")", R"("json":null)", 5},
        {R"({\"count\":7})", R"({\"cont\":7})", 5}, {R"({\"count\":7})", R"({\"count\":7,\"more\":1})", 5},
        {R"({\"count\":7})", R"({})", 5},           {R"("componentName":"A",)", "", 5},
    };
    int copies = 0;
    for (const auto& [from, to, left] : damage) {
        // The search texts must match the compact form of ToJson exactly, with the quotes of the
        // inner records escaped; one not found would make replace throw.
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        Put(text);
        rig.log.clear();
        saves.ProcessSaveData();
        saves.Save();
        EXPECT_TRUE(saves.FoundDamage()) << to;
        EXPECT_FALSE(rig.Errors().empty()) << to;
        EXPECT_EQ(OnDisk(".kept-" + std::to_string(++copies)), text) << to;
        // Records are handed out by guid, not by name, and the first of two with the same guid
        // wins: with A's entry renamed to "b", B gets its 7 and not its own 5. Without a list
        // there is no record for B, which leaves 0.
        EXPECT_EQ(b.count, left) << to;
    }
}

TEST_F(Saving, OlderAndLaterFilesAreHeldOnlyToWhatTheirVersionsWrote) {
    // An entry for a class that has gone, none for one that came later, and a record with members added or dropped.
    const std::string record = R"({"count":2,"removed":1})";
    const std::string text = ToJson(SaveSystem::SaveData{{}, 0, {{"A", "a", record}, {"Gone", "g", "{}"}}});
    for (const std::string_view version : {R"("version":2,)", R"("version":4,)", ""}) {
        std::string older = text;
        // The 12 characters replaced are the whole member with its comma, so the empty text leaves
        // a file that gives no version.
        older.replace(older.find(R"("version":0,)"), 12, version);
        Put(older);
        saves.ProcessSaveData();
        EXPECT_FALSE(saves.FoundDamage()) << version;
        EXPECT_EQ(a.count, 2) << version;
    }
    Put(Envelope(3, R"({"count":1})", R"({"count":2})"));
    saves.ProcessSaveData();
    EXPECT_FALSE(saves.FoundDamage());
    EXPECT_TRUE(rig.Errors().empty());
    EXPECT_FALSE(files.Exists(SaveSystem::FilePath().string() + ".kept-1"));
}

TEST_F(Saving, AnUnreadableFileIsNotOverwrittenUntilItIsKept) {
    Put("garbage");
    Put(Envelope(3, R"({"count":4})", ""), SaveSystem::BackupFilePath());
    files.fault = FaultyFiles::Fault::OPEN_TO_READ;
    saves.ProcessSaveData();
    saves.Save();
    // Must come before the checks, as OnDisk reads through the same files and would meet the fault
    // itself.
    files.fault = FaultyFiles::Fault::NONE;
    EXPECT_EQ(OnDisk(), "garbage");
    EXPECT_EQ(a.count, 0);
    // Now the file can be read, so it is copied aside first and only then replaced.
    saves.Save();
    EXPECT_EQ(OnDisk(".kept-1"), "garbage");
    EXPECT_NE(OnDisk(), "garbage");
}

TEST_F(Saving, TheBackupStandsInForAMissingFile) {
    Put(Envelope(3, R"({"count":4})", R"({"count":0})"), SaveSystem::BackupFilePath());
    saves.ProcessSaveData();
    EXPECT_EQ(a.count, 4);
    EXPECT_TRUE(rig.Errors().empty());
}

// Shows that the steps run in order and each once: a 2 of version 1 becomes (2 + 1) * 10 = 30,
// where the other order would give 21. Version 2 takes the second step only, for 20, and versions
// 3 and 4 take none. B has no steps and keeps its 2.
TEST_F(Saving, MigratesOneVersionAtATime) {
    using Data = Counter::SaveData;
    a.Hooks().onMigrate_1_2 = SaveComponent::Migrating<Data>([](Data old) { return Data{old.count + 1}; });
    a.Hooks().onMigrate_2_3 = SaveComponent::Migrating<Data>([](Data old) { return Data{old.count * 10}; });
    for (const auto& [version, expected] : {std::pair{0, 30}, {1, 30}, {2, 20}, {3, 2}, {4, 2}}) {
        Put(Envelope(version, R"({"count":2})", R"({"count":2})"));
        saves.ProcessSaveData();
        EXPECT_EQ(std::pair(a.count, b.count), std::pair(expected, 2)) << version;
    }
    const std::string broken = Envelope(1, "[", "");
    Put(broken);
    saves.ProcessSaveData();
    EXPECT_EQ(OnDisk(".kept-1"), broken);

    // An old record that is the literal null is no record, not damage.
    rig.log.clear();
    for (const char* none : {"null", " null\n"}) {
        a.count = 9;
        Put(Envelope(2, none, R"({"count":2})"));
        saves.ProcessSaveData();
        EXPECT_EQ(std::pair(a.count, b.count), std::pair(0, 2)) << none;
    }
    saves.Save();
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
    EXPECT_FALSE(files.Exists(SaveSystem::FilePath().string() + ".kept-2"));
}

// The save at 1.5 s starts the interval anew, or the next would fall due 0.5 s later. The 5 s of
// the time stop do not count, so after another 1.5 s there is still one save, and 0.6 s more make
// 2.1 s and the second.
TEST_F(Saving, AutoSaveCountsGameTimeSinceAnySave) {
    int count = 0;
    saves.ProcessSaveData();
    saves.onSavedLocal.Subscribe(&a, [&count] { ++count; });
    rig.Root().AddChild("AutoSave").Add<AutoSaveController>(2.0f);
    rig.Advance(1.5f);
    saves.Save();
    TimeStop stop;
    stop.Hold();
    rig.Advance(5);
    stop.Release();
    rig.Advance(1.5f);
    EXPECT_EQ(count, 1);
    rig.Advance(0.6f);
    EXPECT_EQ(count, 2);
}

TEST(SaveSystemTest, ASaveKeepsTheSettingsThroughAKill) {
    Rig rig;
    PlayerPreferences::Instance()->Set_ScientificNotation(true);
    SaveSystem::Instance()->Save();
    // A killed program writes nothing more: what the save left on the disk is all there is.
    EXPECT_TRUE(std::filesystem::exists(rig.DataFolder() / "preferences.json"));
}

}  // namespace
}  // namespace soulstride
