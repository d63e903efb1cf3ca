/*
 * Puts the whole game through randomised hardship: a monkey at the controls, failing disk
 * operations, kills, damaged files, clock changes, second copies and broken folders. The
 * constructor first plays three games to different depths and keeps their saves and one
 * preferences file as text, and the trials start from these. A trial's choices come from its seed,
 * partly by arithmetic on it, so that consecutive seeds cover the cases, and partly from dice
 * seeded with it. A trial writes files into the rig's folder, lets the game load or run on them,
 * then checks the log, the files and the running game. The loader's trials share one rig and enter
 * play anew for each file, so each must clear what an earlier one left behind.
 */
#include "support/Trials.h"

#include <fmt/format.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeController.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "engine/data/Enums.h"
#include "engine/data/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/text/Localization.h"
#include "platform/Display.h"
#include "progression/offline/OfflineProgressController.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/WorldTreeController.h"
#include "run/worlds/WorldController.h"
#include "support/Bot.h"
#include "support/Monkey.h"
#include "support/RealProgram.h"
#include "support/Stages.h"
#include "support/Vandal.h"
#include "ui/menu/TabMenu.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {

namespace {

namespace fs = std::filesystem;

// These paths are relative and are joined to the rig's data folder. The first three lie in "data",
// which the loader wipes as a whole before each load; the preferences and the graph lie outside it
// and outlast that.
const fs::path SAVE = "data/saveData.bin";
const fs::path SAVE_BACKUP = "data/backup.bin";
const fs::path TREE_BACKUP = "data/skillTreeBackup.bin";
const fs::path PREFERENCES = "preferences.json";
const fs::path GRAPH = "forest.txt";
/// Slow, as on a weak phone, which also makes a second of play cheap.
constexpr int FRAMES_PER_SECOND = 20;

// The message is built before Expect is called, even when all is well, so the empty case must be
// kept away from front().
void ExpectNoErrors(const Rig& rig) {
    const std::vector<std::string> errors = rig.Errors();
    Expect(errors.empty(), errors.empty() ? "" : "it logged: " + errors.front());
}

std::string Read(const fs::path& path) {
    return Files().Read(path).text;
}

// Written as binary, so that a kept copy can later be compared with the text byte for byte.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The path is taken by value because concat changes it in place. It adds no separator:
// "data/saveData.bin" becomes "data/saveData.bin.kept-1".
fs::path KeptCopy(fs::path path) {
    return path.concat(".kept-1");
}

/// Starts the rig's game anew on this save, some minutes after it was written.
void Resume(Rig& rig, const std::string& save) {
    // The running game is ended before the file is written, so that nothing it writes on its way
    // out can replace the save under trial.
    rig.Quit();
    Write(rig.DataFolder() / SAVE, save);
    rig.MoveWallClock(600);
    rig.Launch();
}

/// A file that the game complains of must have been kept, and one that isn't even JSON must be complained of.
void ExpectReportedAndKept(const Rig& rig, const fs::path& file, const std::string& text, bool refused) {
    // Damage may leave a file that is still acceptable, so silence is allowed, but only for text
    // that parses as JSON. With refused set, the copy must exist, hold the exact damaged text and
    // be named in the log.
    Expect(refused || Vandal::IsJson(text), "nothing is logged about a file that isn't JSON");
    const fs::path copy = KeptCopy(rig.DataFolder() / file);
    Expect(!refused || (fs::exists(copy) && Read(copy) == text && rig.Logged(copy.filename().string())),
           "the damaged file wasn't kept");
}

/// The same for damage that every load must notice.
void ExpectToldAndKept(const Rig& rig, const fs::path& file, const std::string& text) {
    // Here silence is a failure even if the text is valid JSON: an error must be logged, the save
    // system must know of the damage and the popup must be up. Call this before anything that
    // could close the popup.
    Expect(!rig.Errors().empty() && SaveSystem::Instance()->FoundDamage(), "damage that keeps valid JSON is silent");
    Expect(PopupMessage::Instance()->IsShown(), "the player isn't told of the damage");
    ExpectReportedAndKept(rig, file, text, true);
}

/// The save with the world tree's record lost and the soul stones spent, so that the tree's backup is needed.
std::string WithoutTree(const std::string& save) {
    using Json = nlohmann::ordered_json;
    // The ordered kind of JSON keeps the keys in the order of the save, so that only the two
    // edited records differ from it in content.
    Json envelope = Json::parse(save);
    for (Json& entry : envelope["dataList"]) {
        if (entry["componentName"] == "WorldTreeController") {
            entry["json"] = R"({"trees":[]})";
        } else if (entry["componentName"] == "CurrencyController") {
            // A component's record is a string that itself holds JSON. It has to be parsed a
            // second time to be edited, and dumped back into a string afterwards.
            Json wallet = Json::parse(entry["json"].get<std::string>());
            wallet["soulStones"] = Json::parse(ToJson(LargeNumber(0)));
            entry["json"] = wallet.dump();
        }
    }
    return envelope.dump(2);
}

// Gives the record as the component wrote it, with the envelope's escaping removed, which is the
// form the tree's backup file is written in here. A save without such an entry gives an empty
// string.
std::string TreeRecordIn(const std::string& save) {
    const nlohmann::ordered_json envelope = nlohmann::ordered_json::parse(save);
    for (const auto& entry : envelope["dataList"]) {
        if (entry["componentName"] == "WorldTreeController") {
            return entry["json"].get<std::string>();
        }
    }
    return "";
}

/// Plays a moment and opens a page: a bad value mostly shows only when it is used.
void UseBriefly(Rig& rig, RandomSource& dice, MenuPage page) {
    // The order of the dice rolls is part of what a seed means. The monkey takes its seed from
    // them even in the nine of ten cases where it then does nothing, so moving or skipping a roll
    // changes all that follow.
    OfflineProgressMenu::Instance()->Hide();
    Monkey monkey(rig, dice.Range(0, 1 << 24));
    rig.Advance(0.3f);
    TabMenu::Instance()->Show(page);
    rig.Step(3);
    if (dice.Chance(0.1f)) {
        for (int action = 0; action < 8; ++action) {
            monkey.Fiddle();
        }
    }
    // Checked last, so that both the running state and the records it would save are judged after
    // the bad values have been used.
    CheckInvariants();
    CheckRecordsAreReadable();
}

// The upper bound of Range is exclusive, so the number of pages can be passed as it is.
MenuPage AnyPage(RandomSource& dice) {
    const auto pages = EnumValues<MenuPage>();
    return pages[dice.Range(0, static_cast<int>(pages.size()))];
}

/// The monkey may leave the hero in a fight that it can only lose, and slowly: the bot is given the time to lose it,
/// come back from the Death Realm and run on.
void ExpectBotPlaysOn(Rig& rig) {
    // Both conditions must hold at the end: 100 more of distance than at the start, and a world
    // other than the Death Realm. Distance covered inside the realm counts, but the loop doesn't
    // stop there. The limit of 400 turns turns a hero who is stuck into a failure instead of an
    // endless loop.
    constexpr double DISTANCE = 100;
    const auto traveled = [] { return Statistics::Instance()->Lifetime().traveledDistance; };
    const double goal = traveled() + DISTANCE;
    Bot bot(rig);
    for (int turn = 0; traveled() < goal || WorldController::Instance()->GetCurrentWorld() == WorldName::DEATH_REALM;
         ++turn) {
        Expect(turn < 400, "the bot can't play on");
        bot.Play(2);
        CheckInvariants();
    }
}

// Asks the component for its record directly, so the tree's present state can be compared with a
// save without writing one.
std::string TreeRecord() {
    return WorldTreeController::Instance()->GetObject().Get<SaveComponent>()->onSave();
}

}  // namespace

// Stage 0 is a new game with the tutorial, played for two seconds; stages 1 and 2 are the middle
// and the late game. Trials that need soul stones pick from the last two with 1 + seed % 2.
Trials::Trials() {
    const std::array<void (*)(Rig&), 3> makers{[](Rig& rig) { rig.Advance(2); }, MakeMiddleGame, MakeLateGame};
    for (std::size_t stage = 0; stage < makers.size(); ++stage) {
        Rig rig({.framesPerSecond = FRAMES_PER_SECOND, .tutorial = stage == 0});
        makers[stage](rig);
        _saves[stage] = SaveSystem::Instance()->GetSaveDataJson();
        // Gives the preferences file many entries, so that damage to it has something to hit.
        for (const char* key : {"VolumeMaster", "VolumeMusic", "VolumeSfx", "VolumeUI", "IsMuted", "Use120Fps",
                                "ScientificNotation", "ShowPlayerTrail", "DAMAGE", "HEALTH"}) {
            Preferences().SetInt(key, 1);
        }
        Preferences().SetString("selected-locale", "de");
        // The file is read after the game has quit, so it holds what was set above. Each stage
        // overwrites the text of the one before, and that of the late game remains.
        rig.Quit();
        _preferences = Read(rig.DataFolder() / PREFERENCES);
    }
}

// The seed also picks the frame rate: seed 8 gives RATES[8 % 5], which is 30. The display is made
// before the rig that points to it, and so is destroyed after it.
void Trials::MonkeyAround(std::uint64_t seed) const {
    constexpr int ACTIONS = 500, ACTIONS_PER_PICTURE = 50;
    constexpr std::array RATES{10, 20, 20, 30, 60};
    std::string error;
    const auto display = Display::Open("Soulstride", {1280, 720}, error);
    Expect(display != nullptr, error);
    Rig rig({.start = Rig::Start::EMPTY,
             .seed = seed,
             .framesPerSecond = RATES[seed % RATES.size()],
             .tutorial = true,
             .display = display.get()});
    Resume(rig, SaveFor(seed));
    Monkey monkey(rig, seed);
    for (int action = 1; action <= ACTIONS; ++action) {
        monkey.Act();
        // Of 500 actions every 50th is followed by a picture, ten in all, so that drawing is tried
        // as well without slowing each action.
        if (action % ACTIONS_PER_PICTURE == 0) {
            TheEngine().Draw();
            display->Present();
        }
    }
    // The bot runs before the log is checked, so that an error which only shows in later play is
    // caught too.
    ExpectBotPlaysOn(rig);
    ExpectNoErrors(rig);
    CheckRecordsAreReadable();
}

void Trials::FailDisk(std::uint64_t seed) const {
    using enum FaultyFiles::Fault;
    // The last two are those of the folder, after the rename.
    constexpr std::pair<FaultyFiles::Fault, int> OPERATIONS[] = {{OPEN_TO_WRITE, 0}, {WRITE, 0}, {WRITE, 1},
                                                                 {SHORT_WRITE, 0},   {SYNC, 0},  {RENAME, 0},
                                                                 {OPEN_TO_READ, 0},  {SYNC, 1}};
    // The files object must outlive the rig, which holds a pointer to it, so it is declared first.
    FaultyFiles files;
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND, .files = &files});
    Resume(rig, SaveFor(seed));
    OfflineProgressMenu::Instance()->Hide();
    // From here lastSaved is what the file ought to hold: at first the text on disk, then the text
    // of each save that the game reports as done.
    std::string lastSaved = Read(SaveSystem::FilePath());
    SaveSystem::Instance()->onSavedLocal.Subscribe(SaveSystem::Instance(),
                                                   [&lastSaved](const std::string& text) { lastSaved = text; });
    // Small writes spread a larger save over several calls, so that a write can also fail when
    // part of the text is already out. The faults are set up only now, after the game has loaded
    // undisturbed.
    files.bytesPerWrite = 4096;
    files.once = seed % 2 == 0;
    // Sixteen consecutive seeds pair each of the eight operations with a fault that happens once
    // and one that lasts. Seed 5 gives entry 5 / 2 = 2, a WRITE with one spared, and a lasting
    // fault because it is odd.
    std::tie(files.fault, files.spared) = OPERATIONS[seed / 2 % std::size(OPERATIONS)];
    rig.log.clear();
    // After a failure, only the auto-save tries again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string before = lastSaved;
        // Moves the time on, so that the text of a new save can differ from the last one. The
        // checks below tell a successful save by that difference.
        rig.MoveWallClock(1);
        SaveSystem::Instance()->SaveOnInterval();
        // Whether or not this attempt succeeded, the disk must match the last save that was
        // reported. An unchanged lastSaved means that the attempt failed, which needs an error in
        // the log; a fault that happens once may spoil only attempt 0.
        Expect(Read(SaveSystem::FilePath()) == lastSaved, "the file is neither the old game nor the new one");
        Expect(lastSaved != before || !rig.Errors().empty(), "a save failed without a word");
        Expect(lastSaved != before || !files.once || attempt == 0, "saving doesn't recover");
        const std::vector<std::string> errors = rig.Errors();
        // The log isn't cleared between attempts, so the same message in two of them makes the set
        // smaller than the list.
        Expect(std::set(errors.begin(), errors.end()).size() == errors.size(), "a failure that lasts is told again");
        rig.Advance(1);
    }
    const LargeNumber soulStones = CurrencyController::Instance()->SoulStones();
    // The game quits while the fault is still set, so saving on the way out has to cope with it as
    // well. The fault is lifted only for the next start.
    rig.Quit();
    files.fault = NONE;
    rig.log.clear();
    rig.Launch();
    ExpectNoErrors(rig);
    Expect(CurrencyController::Instance()->SoulStones() == soulStones, "the next start has another game");
}

void Trials::KillWhileSaving(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    // The rig's own game has to end before the real program is started on the same folder.
    rig.Quit();
    const fs::path& folder = rig.DataFolder();
    // Both candidates hold soul stones, so a count above zero after the restart shows that the
    // player's game was loaded and not a fresh one.
    const std::string& save = _saves[1 + seed % 2];
    Write(folder / SAVE, save);
    Write(folder / PREFERENCES, _preferences);
    // The bound of the delay is itself rolled as a power of two, from 256 to 32768 microseconds,
    // so that short delays are tried often. A roll of 10 gives a delay below 1024 microseconds.
    RealProgram(folder).KillAfterOpeningToWrite(folder / SAVE.parent_path(),
                                                std::chrono::microseconds(dice.Range(0, 1 << dice.Range(8, 16))));
    // The old text still under the save's name means that the new file hadn't taken its place yet.
    fmt::print("  killed {} the rename\n", Read(folder / SAVE) == save ? "before" : "after");
    rig.Launch();
    ExpectNoErrors(rig);
    Expect(CurrencyController::Instance()->SoulStones() > 0 && !fs::exists(KeptCopy(folder / SAVE)),
           "the next start has another game");
}

// The damaged file is first met by a start without a save. Only then is a game resumed, so that
// the settings page can be opened in play with whatever values came through.
void Trials::DamagePreferences(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    rig.Quit();
    const std::string text = Vandal::Damage(_preferences, dice);
    Write(rig.DataFolder() / PREFERENCES, text);
    rig.Launch(Rig::Start::EMPTY);
    ExpectReportedAndKept(rig, PREFERENCES, text, !rig.Errors().empty());
    Resume(rig, SaveFor(seed));
    UseBriefly(rig, dice, MenuPage::SETTINGS);
}

// The saves are loaded over one running game, without a restart between them, so that what one bad
// save leaves in memory meets the next.
void Trials::ReloadDamagedSaves(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    Resume(rig, SaveFor(seed));
    for (int file = 0; file < RELOADS; ++file) {
        const std::string text = Vandal::DamageSave(SaveFor(seed), dice);
        // Only the name ending in ".kept-1" is checked, so the copy of the previous lap has to go
        // before a new one can be expected there.
        fs::remove(KeptCopy(SaveSystem::FilePath()));
        Write(SaveSystem::FilePath(), text);
        rig.log.clear();
        SaveSystem::Instance()->ProcessSaveData();
        ExpectReportedAndKept(rig, SAVE, text, !rig.Errors().empty());
        OfflineProgressController::Instance()->Evaluate(false, OfflineProgressController::SINCE_LAST_SAVE);
        rig.Step();
        CheckInvariants();
        CheckRecordsAreReadable();
    }
}

Trials::Loader::Loader(const Trials& trials)
    : _trials(trials),
      _rig({.start = Rig::Start::BEFORE_LOAD,
            .framesPerSecond = FRAMES_PER_SECOND,
            .tutorial = true,
            .files = &_files}) {
    // Moved once, ahead of all loads, so that the saves lie some minutes in the past when they are
    // loaded.
    _rig.MoveWallClock(600);
}

void Trials::Loader::DamageSave(std::uint64_t seed) {
    RandomSource dice(seed);
    const std::string text = Vandal::DamageSave(_trials.SaveFor(seed), dice);
    // A graph left by DamageGraph lies outside the folder that Load wipes. It would still be
    // opened in place of the game's own, so the trials that want the real one remove it.
    fs::remove(_rig.DataFolder() / GRAPH);
    Load(text);
    ExpectReportedAndKept(_rig, SAVE, text, !_rig.Errors().empty());
    UseBriefly(_rig, dice, AnyPage(dice));
}

void Trials::Loader::DamageSaveForm(std::uint64_t seed) {
    RandomSource dice(seed);
    std::string_view kind;
    const std::string text = Vandal::DamageForm(_trials.SaveFor(seed), dice, kind);
    // Printed before the load, so that the kind of damage is known even if the load brings the
    // program down.
    fmt::print("  damaged: {}\n", kind);
    fs::remove(_rig.DataFolder() / GRAPH);
    Load(text);
    // Checked ahead of UseBriefly, whose monkey could close the popup.
    ExpectToldAndKept(_rig, SAVE, text);
    UseBriefly(_rig, dice, AnyPage(dice));
}

void Trials::Loader::DamageBackup(std::uint64_t seed) {
    RandomSource dice(seed);
    fs::remove(_rig.DataFolder() / GRAPH);
    // The early game has no soul stones, and so never needs the tree's backup.
    const std::string& save = _trials._saves[1 + seed % 2];
    // Two independent rolls: whether the damage must be noticed, three times in ten, and which
    // backup gets it, half and half.
    const bool form = dice.Chance(0.3f);
    if (dice.Chance(0.5f)) {
        std::string_view kind;
        const std::string text = form ? Vandal::DamageForm(save, dice, kind) : Vandal::DamageSave(save, dice);
        // No save is written beside it, so the damaged backup is all the game has to load from.
        LoadWithBackup(SAVE_BACKUP, text, "");
        form ? ExpectToldAndKept(_rig, SAVE_BACKUP, text)
             : ExpectReportedAndKept(_rig, SAVE_BACKUP, text, !_rig.Errors().empty());
    } else {
        const std::string tree = TreeRecordIn(save);
        const std::string text = form ? Vandal::RenameKeyInRecord(tree, dice) : Vandal::Damage(tree, dice);
        // The backup is made from the tree's record in the same save whose tree is then taken out,
        // so the two belong to one game.
        LoadWithBackup(TREE_BACKUP, text, WithoutTree(save));
        Expect(!form || !_rig.Errors().empty(), "damage that keeps valid JSON is silent");
    }
    UseBriefly(_rig, dice, MenuPage::WORLD_TREE);
}

/// Loads the save, or none, with the other file beside it. A damaged tree's backup must be kept and told of.
void Trials::Loader::LoadWithBackup(const fs::path& file, const std::string& text, const std::string& save) {
    // Wiping the folder removes the earlier trial's save, backups and kept copies. Any of them
    // could otherwise be loaded or mistaken for this trial's result.
    fs::remove_all(_rig.DataFolder() / SAVE.parent_path());
    Write(_rig.DataFolder() / file, text);
    if (!save.empty()) {
        Write(_rig.DataFolder() / SAVE, save);
    }
    _rig.EnterPlay();
    Expect(WorldTreeController::Instance()->IsSettled(), "the world tree never settles");
    _rig.Step(2);
    if (file == TREE_BACKUP) {
        // Guards the trial itself: the log must show that the backup was loaded or at least name
        // its file. Otherwise the damage would have gone unread and the other checks would mean
        // nothing.
        Expect(_rig.Logged("Loaded skill tree backup data") || _rig.Logged(file.filename().string()),
               "the tree's backup wasn't needed");
        ExpectReportedAndKept(_rig, file, text, !_rig.Errors().empty());
        Expect(_rig.Errors().empty() || PopupMessage::Instance()->IsShown(), "the player isn't told of the damage");
    }
}

void Trials::Loader::DamageGraph(std::uint64_t seed) {
    RandomSource dice(seed);
    const std::string graph = Vandal::Damage(Read(Assets().Root() / "data/tree" / GRAPH), dice);
    // Written before Load, because entering play is when the graph has to be in place. GraphSwap
    // then hands out this file.
    Write(_rig.DataFolder() / GRAPH, graph);
    const std::string& save = _trials.SaveFor(seed);
    Load(save);
    if (GraphManager::Instance()->HasFailed()) {
        Expect(_rig.Logged("graph is refused"), "nothing is logged about the graph");
        // A refused graph must leave the player's record untouched. The save holds records as
        // escaped JSON strings, so the present record is escaped by ToJson in the same way and
        // then looked for as plain text.
        Expect(save.find(ToJson(TreeRecord())) != std::string::npos, "the player's tree is lost");
    } else {
        Expect(Vandal::IsJson(graph), "a graph that isn't JSON is taken");
    }
    UseBriefly(_rig, dice, MenuPage::WORLD_TREE);
}

// Starts from an empty folder, so that no backup can stand in for the save. The preferences and
// the graph are left as they are.
void Trials::Loader::Load(const std::string& save) {
    fs::remove_all(_rig.DataFolder() / SAVE.parent_path());
    Write(_rig.DataFolder() / SAVE, save);
    _rig.EnterPlay();
    Expect(WorldTreeController::Instance()->IsSettled(), "the world tree never settles");
}

// Only the file name is compared, so the graph is redirected whatever folder it is asked for in.
// Without a graph in the data folder, and for other files, the path goes through unchanged.
int Trials::Loader::GraphSwap::Open(const fs::path& path, int flags) {
    const bool swapped = path.filename() == GRAPH && Exists(TheDevice().dataFolder / GRAPH);
    return Files::Open(swapped ? TheDevice().dataFolder / GRAPH : path, flags);
}

namespace {

// Can be asked at any moment of the start: before there is a game manager it gives NONE, which
// matches no awaited screen.
GameState StateNow() {
    return GameManager::Instance() ? GameManager::Instance()->gameState : GameState::NONE;
}

GameState AwaitFirstScreen(Rig& rig) {
    Expect(rig.AdvanceUntil(
               [] { return StateNow() == GameState::FIRST_APP_START || StateNow() == GameState::TITLE_SCREEN; }, 10),
           "the game doesn't reach its first screen");
    return StateNow();
}

/// What the folder holds must start without a word of complaint, and nothing in it may have been taken for damaged.
void ExpectCleanStart(Rig& rig) {
    // The previous game must have ended before this is called. Clearing the log first keeps
    // complaints that an earlier step provoked on purpose from counting here.
    rig.log.clear();
    rig.Launch();
    ExpectNoErrors(rig);
    for (const auto& entry : fs::recursive_directory_iterator(rig.DataFolder())) {
        Expect(entry.path().filename().string().find(".kept-") == std::string::npos,
               "kept as damaged: " + entry.path().string());
    }
}

/// Every file of the game in the folder, with its content and the time it was last changed.
std::string Listing(const fs::path& folder) {
    // The time of change is included because a file rewritten with the same content would
    // otherwise look untouched. Names ending in "log" are left out, since the programs started by
    // a trial write their output there.
    std::string listing;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().ends_with("log")) {
            listing += fmt::format("{} {} {}\n", entry.path().string(),
                                   entry.last_write_time().time_since_epoch().count(), Read(entry.path()));
        }
    }
    return listing;
}

/// Root writes where it likes, whatever the permissions say, so a trial of them runs as nobody.
void GiveUpRoot() {
    constexpr uid_t NOBODY = 65534;
    if (geteuid() == 0) {
        // The group has to go first: once the user is no longer root, the process may not change
        // its group. There is no way back, so the rest of the process runs as nobody.
        Expect(setgid(NOBODY) == 0 && setuid(NOBODY) == 0, "can't give up root");
        prctl(PR_SET_DUMPABLE, 1);  // For the leak check on the way out.
    }
}

double PaidAtStart() {
    // A negative time away counts as nothing paid, so that it can't lower the sum in
    // RoundTripClock.
    return std::max(0.0, OfflineProgressController::Instance()->LastReport().away.TotalSeconds());
}

}  // namespace

void Trials::KillFirstStart(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::BOOT, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND, .tutorial = true});
    Expect(AwaitFirstScreen(rig) == GameState::FIRST_APP_START, "a fresh game doesn't show the terms");
    // Consecutive seeds go through every stage: the terms left as they come, accepted or declined; then the play
    // button, the title screen, its loading and the first seconds of play.
    const int plan = static_cast<int>(seed % 7);
    // Fourteen consecutive seeds go through each of the seven plans in both languages. Seed 10 has
    // plan 3 and, as 10 / 7 is 1, plays in German.
    const bool german = seed / 7 % 2 == 1;
    if (german) {
        rig.Tap("Deutsch");
    }
    // Plans 0 to 4 tap the terms once and go on to the stage of that number. Plan 5 leaves them
    // alone and plan 6 taps twice; both stay on the first screen.
    const int toggles = plan < 5 ? 1 : plan == 5 ? 0 : 2;
    for (int toggle = 0; toggle < toggles; ++toggle) {
        rig.Tap("AcceptTerms");
    }
    const int stage = toggles == 1 ? plan : 0;
    if (stage >= 1) {
        rig.Tap("Play");
    }
    if (stage >= 2) {
        rig.TapAt(rig.OpenSpot());
    }
    bool scientific = false;
    if (stage >= 3) {
        // At 20 frames a second, stage 3 is killed within the first second after the title screen
        // and stage 4 after one to six seconds.
        rig.Step(stage == 3 ? dice.Range(0, FRAMES_PER_SECOND) : dice.Range(FRAMES_PER_SECOND, FRAMES_PER_SECOND * 6));
        if (StateNow() == GameState::PLAYING && dice.Chance(0.5f)) {
            PlayerPreferences::Instance()->Set_ScientificNotation(scientific = true);
        }
    }
    rig.Step(dice.Range(0, 3));
    fmt::print("  killed in {}\n", EnumName(StateNow()));
    // Killed, not quit, at most two frames after the last step. What is checked below must already
    // have reached the disk by itself.
    rig.Kill();
    rig.Launch(Rig::Start::BOOT);
    // Only terms that were tapped twice are asked for again; left alone or tapped once, they lead
    // to the title screen.
    const GameState expected = toggles == 2 ? GameState::FIRST_APP_START : GameState::TITLE_SCREEN;
    Expect(AwaitFirstScreen(rig) == expected,
           toggles == 2 ? "declined terms aren't asked for again" : "the terms are asked for again");
    Expect((Texts().Locale() == "de") == german, "the language is lost");
    Expect(PlayerPreferences::Instance()->ScientificNotation() == scientific, "a setting is lost");
    rig.Quit();
    ExpectCleanStart(rig);
}

void Trials::KillRealFirstStart(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    rig.Quit();
    // Half of them have seen the terms before, so that the clicks lead through the title screen into play.
    if (seed % 2 == 1) {
        Write(rig.DataFolder() / PREFERENCES, R"({"IsFirstAppStart": "0"})");
    }
    // From a twentieth of a second to eight seconds, so that the kill can fall early in the start
    // or well after it.
    RealProgram(rig.DataFolder()).KillAfter(std::chrono::microseconds(dice.Range(50'000, 8'000'000)));
    ExpectCleanStart(rig);
}

void Trials::RoundTripClock(std::uint64_t seed) const {
    constexpr int DAY = 24 * 3600, STEPS = 12;
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    Resume(rig, SaveFor(seed));
    // From here on the clock starts right, and is never ahead: whatever is paid must have passed.
    rig.MoveWallClock(std::max(0.0, (TimeController::Instance()->DateTimeLastSave() - Time().Now()).TotalSeconds()));
    SaveSystem::Instance()->Save();
    const double start = rig.SecondsRun();
    double away = 0, paid = 0, offset = 0;
    const auto watch = [&paid] {
        OfflineProgressMenu::Instance()->Hide();
        OfflineProgressController& offline = *OfflineProgressController::Instance();
        // The subscription belongs to the controller of the running game, so watch has to be
        // called again after each launch.
        offline.OnOfflineProgress.Subscribe(&offline,
                                            [&paid](const OfflineProgressArgs& args) { paid += args.secondsPassed; });
    };
    const auto setClock = [&](double to) {
        // MoveWallClock takes a difference, while offset holds how far the clock is from the right
        // time. Going from -7200 to -3600 moves it by 3600.
        rig.MoveWallClock(to - offset);
        offset = to;
    };
    watch();
    for (int step = 0; step <= STEPS; ++step) {
        const int action = step == STEPS ? 4 : dice.Range(0, 5);
        // The last step sets the clock right and then always restarts, so that any pay still owed
        // for the detours is collected before the sums are compared.
        if (step == STEPS) {
            setClock(0);
        }
        switch (action) {
            case 0:
                setClock(offset - dice.Range(60, 3 * DAY));
                break;
            case 1:
                // Capped at zero, so the clock is never set ahead of the right time.
                setClock(std::min(0.0, offset + dice.Range(60, 3 * DAY)));
                break;
            case 2:
                rig.Advance(dice.Range(1.0f, 6.0f));
                if (dice.Chance(0.5f)) {
                    SaveSystem::Instance()->Save();
                }
                break;
            case 3: {
                const int seconds = dice.Range(0, 3 * 3600);
                rig.Suspend(seconds);
                away += seconds;
                OfflineProgressMenu::Instance()->Hide();
                break;
            }
            default: {
                const int seconds = dice.Range(0, 3 * 3600);
                const DateTime stamp = TimeController::Instance()->DateTimeLastSave();
                dice.Chance(0.5f) ? rig.Kill() : rig.Quit();
                // This time really passes, so it goes into away and leaves offset alone.
                rig.MoveWallClock(seconds);
                away += seconds;
                rig.Launch();
                // If the clock is still behind the last stamp after the restart, nothing may be
                // paid for the gap.
                Expect(Time().Now() >= stamp || PaidAtStart() == 0, "a clock set back pays");
                // What is paid during the launch comes before watch has subscribed, so it is added
                // from the report.
                paid += PaidAtStart();
                watch();
            }
        }
    }
    // Time run and time away together are the most that may be paid, with 24 seconds of slack for
    // the whole trial. 100 seconds of play and 3600 away allow up to 3724.
    const double passed = rig.SecondsRun() - start + away;
    Expect(paid <= passed + 2 * STEPS, fmt::format("{:.0f} s are paid for {:.0f} s that passed", paid, passed));
    ExpectNoErrors(rig);
}

void Trials::StartTwoCopies(std::uint64_t seed) const {
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    rig.Quit();
    const fs::path& folder = rig.DataFolder();
    Write(folder / SAVE, _saves[1 + seed % 2]);
    Write(folder / PREFERENCES, _preferences);
    RealProgram first(folder);
    // The lock file shows that the first copy has taken the folder. 3000 waits of ten milliseconds
    // give it at least 30 seconds.
    for (int wait = 0; !fs::exists(folder / "lock"); ++wait) {
        Expect(wait < 3000, "the first copy never starts");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A varying head start lets the second copy meet the first at different points of its start or
    // play.
    std::this_thread::sleep_for(std::chrono::milliseconds(dice.Range(50, 4000)));
    // Held still, so that whatever changes in the folder is the second copy's doing.
    first.Pause(true);
    const std::string before = Listing(folder);
    RealProgram second(folder, false, "second.log");
    const std::optional<int> exit = second.AwaitExit(std::chrono::seconds(30));
    const std::string said = second.ErrorStream();
    first.Pause(false);
    Expect(exit && *exit != 0, "the second copy doesn't quit: " + said);
    Expect(said.find("another copy") != std::string::npos && std::ranges::count(said, '\n') == 1,
           "the second copy doesn't say in one line why it quits: " + said);
    Expect(Listing(folder) == before, "the second copy touches the folder");

    first.KillAfter(std::chrono::microseconds(dice.Range(0, 2'000'000)));
    RealProgram third(folder, false, "third.log");
    // The exit code doesn't matter here, only that the third copy ends by itself and doesn't take
    // the folder for occupied. A lock must therefore end with the process that held it, even one
    // that was killed.
    Expect(third.AwaitExit(std::chrono::seconds(30)).has_value() &&
               third.ErrorStream().find("another copy") == std::string::npos,
           "a killed copy leaves the folder locked");
    ExpectCleanStart(rig);
    Expect(CurrencyController::Instance()->SoulStones() > 0, "the next start has another game");
}

void Trials::BreakFolder(std::uint64_t seed) const {
    enum class Break { VANISHED, FILE_FOR_FOLDER, FOLDER_FOR_FILE, READ_ONLY };
    const auto kind = static_cast<Break>(seed % 4);
    // The save's folder, or the one that holds the settings.
    const bool settings = seed / 4 % 2 == 1;
    // Comes before the rig is made, so that the files and folders of the trial belong to the user
    // that then has to work with them.
    GiveUpRoot();
    RandomSource dice(seed);
    Rig rig({.start = Rig::Start::EMPTY, .seed = seed, .framesPerSecond = FRAMES_PER_SECOND});
    Resume(rig, SaveFor(seed));
    OfflineProgressMenu::Instance()->Hide();
    std::string lastSaved = Read(SaveSystem::FilePath());
    int saves = 0;
    SaveSystem::Instance()->onSavedLocal.Subscribe(SaveSystem::Instance(), [&](const std::string& text) {
        lastSaved = text;
        ++saves;
    });
    const fs::path data = SaveSystem::FilePath().parent_path();
    const fs::path folder = settings ? rig.DataFolder() : data;
    const fs::path file = settings ? rig.DataFolder() / PREFERENCES : SaveSystem::FilePath();
    rig.log.clear();
    switch (kind) {
        case Break::VANISHED:
            fs::remove_all(folder);
            break;
        case Break::FILE_FOR_FOLDER:
            fs::remove_all(data);
            Write(data, "not a folder");
            break;
        case Break::FOLDER_FOR_FILE:
            fs::remove(file);
            fs::create_directory(file);
            break;
        case Break::READ_ONLY:
            // Without the right to write, the folder takes no new files and no renames, though
            // what is in it can still be read.
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
            break;
    }
    fmt::print("  broke {} by case {}\n", folder.string(), static_cast<int>(kind));
    bool scientific = PlayerPreferences::Instance()->ScientificNotation();
    // A dialog may stop the game's time, and with it the auto-save: its request is made here.
    for (int turn = 0; turn < 5; ++turn) {
        // Flipping a setting each turn gives the preferences something new to store, so that a
        // break on their side is met as well.
        PlayerPreferences::Instance()->Set_ScientificNotation(scientific = !scientific);
        rig.Advance(dice.Range(1.0f, 3.0f));
        SaveSystem::Instance()->SaveOnInterval();
    }
    const std::vector<std::string> errors = rig.Errors();
    // A folder that has vanished can simply be made again, so it must cause no error. The other
    // three kinds stand in the way and must be reported, each message only once over the five
    // turns.
    Expect(kind == Break::VANISHED ? errors.empty() : !errors.empty(),
           errors.empty() ? "a broken folder is not told of" : "it logged: " + errors.front());
    Expect(std::set(errors.begin(), errors.end()).size() == errors.size(), "a failure that lasts is told again");
    // Where the save is missing or a folder has its name, there is nothing to compare. A file that
    // is there must match the last save reported as done.
    Expect(!fs::is_regular_file(SaveSystem::FilePath()) || Read(SaveSystem::FilePath()) == lastSaved,
           "the file is neither the old game nor the new one");

    switch (kind) {
        case Break::VANISHED:
            break;
        case Break::FILE_FOR_FOLDER:
            fs::remove(data);
            break;
        case Break::FOLDER_FOR_FILE:
            fs::remove_all(file);
            break;
        case Break::READ_ONLY:
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
            break;
    }
    const int savesBefore = saves;
    PlayerPreferences::Instance()->Set_ScientificNotation(scientific = !scientific);
    rig.Advance(1);
    SaveSystem::Instance()->SaveOnInterval();
    // The count is used because it shows that a save was completed after the repair, whatever its
    // text.
    Expect(saves > savesBefore, "saving doesn't recover");
    const std::vector<std::string> later = rig.Errors();
    // The log still holds the errors of the broken time, so an equal count means that the repair
    // brought no new ones.
    Expect(later.size() == errors.size(), later.empty() ? "" : "it logged: " + later.back());
    const LargeNumber soulStones = CurrencyController::Instance()->SoulStones();
    // A kill leaves no chance to save on the way out, so the game and the setting must already be
    // on disk after the repair.
    rig.Kill();
    ExpectCleanStart(rig);
    Expect(CurrencyController::Instance()->SoulStones() == soulStones, "the next start has another game");
    Expect(PlayerPreferences::Instance()->ScientificNotation() == scientific, "a setting is lost");
}

}  // namespace soulstride
