/*
 * Holds which world the hero is in and moves it from one to another. ChangeWorld renames the
 * current world at once, while the routine Change does the visible part over several frames: it
 * stops the hero, darkens the screen if asked, waits for the pictures and lets Arrive swap the
 * scene. Levels live in WorldManager's worlds and are altered here, with an event after each
 * alteration. OnLoad's data is applied in OnDataPassed; without a save, the game begins in the
 * forest.
 */
#include "run/worlds/WorldController.h"

#include <algorithm>

#include "combat/enemies/EnemyManager.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/startup/ScreenFade.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Enums.h"
#include "engine/graphics/Sprite.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/NodeEffects.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/segments/LevelSegmentSpawner.h"
#include "run/worlds/WorldManager.h"
#include "ui/hud/HudController.h"

namespace soulstride {
namespace {

/// Reads a world's scenery, its largest picture, while the screen fades out, so that the frame which shows it has less
/// to do. Its terrain is left to that frame: read ahead as well, it would be held beside the left world's pictures.
void PrepareArt(const World& world) {
    Art().Prepare(world.sky);
    for (const World::SceneryLayer& layer : world.scenery) {
        Art().Prepare(layer.sprite);
    }
}

/// Whether the world's pictures are at hand: its scenery, its terrain and its enemies' figures. In a browser a later
/// world's come while the game runs, and the curtain stays down until they have: a world is never shown without its
/// scenery, nor with an enemy not yet drawn. Its music may come after them, and waits silent until it has.
bool HasArrived(WorldName name, const World& world) {
    // A sprite that isn't set counts as drawn, so a world without a sky doesn't wait forever.
    const auto drawn = [](const Sprite& sprite) { return !sprite || Art().HasArrived(*sprite.Info()->sheet); };
    const auto* enemies = EnemyManager::Instance();
    // Enemies of other worlds pass unseen, so only this world's figures can hold up the change.
    const auto met = [name](const EnemyTemplate* enemy) {
        return enemy->world != name || Art().HasArrived(Art().FindSheet("figures/" + enemy->figure));
    };
    return (!enemies || std::ranges::all_of(enemies->GetAllTemplates(), met)) && drawn(world.sky) &&
           std::ranges::all_of(world.scenery, [&](const World::SceneryLayer& layer) { return drawn(layer.sprite); }) &&
           Art().HasArrived(Art().FindSheet("terrain/" + World::FileName(name)));
}

}  // namespace

void WorldController::SaveData::Members(Record& record) {
    record("currentWorld", currentWorld);
    record("worldLevels", worldLevels);
    record.Require(!EnumName(currentWorld).empty(), "there is no such world");
    for (const auto& [name, level] : worldLevels) {
        // A level of 0 is let through, because OnDataPassed turns it into 1.
        record.Require(level >= 0, "a world's level is negative");
    }
}

void WorldController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &WorldController::OnSave, &WorldController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &WorldController::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &WorldController::OnDataProcessed);
    // Locks aren't part of the save. A world starts out locked, and its node in the graph opens it
    // or shuts it again.
    GraphManager::Instance()->Watch<NodeEffect_UnlockWorld>(this, [](const auto& effect, bool active) {
        if (World* world = WorldManager::Instance()->GetWorld(effect.worldName)) {
            world->isLocked = !active;
        }
    });
}

void WorldController::OnStarted() {
    if (!_saveData) {
        ChangeWorld(WorldName::FOREST, false);
    }
}

World* WorldController::Current() const {
    return WorldManager::Instance()->GetWorld(_currentWorld);
}

std::string WorldController::GetCurrentWorldName() const {
    return WorldManager::GetQualifiedWorldName(_currentWorld);
}

LargeNumber WorldController::GetCurrentWorldLevel() const {
    const World* world = Current();
    return world ? world->level : LargeNumber(1);
}

// An unknown world has level 0 here, while GetCurrentWorldLevel falls back to 1.
LargeNumber WorldController::GetWorldLevel(WorldName worldName) const {
    const World* world = WorldManager::Instance()->GetWorld(worldName);
    return world ? world->level : LargeNumber(0);
}

bool WorldController::IsUnlocked(WorldName worldName) const {
    const World* world = WorldManager::Instance()->GetWorld(worldName);
    return world && !world->isLocked;
}

float WorldController::GetCurrentWorldBonusFactor() const {
    const World* world = Current();
    return world ? world->bonusFactor : 1;
}

// From here on the getters need the current world to exist; the level and the bonus factor above
// have a fallback instead.
WorldSegmentSO* WorldController::GetCurrentWorldSegments() const {
    return Current()->worldSegmentSO;
}

std::string WorldController::GetCurrentWorldMusicClip() const {
    return Current()->worldMusic;
}

std::string WorldController::GetCurrentWorldCombatMusicList() const {
    return Current()->combatMusic;
}

WorldEnemyTableSO* WorldController::GetEnemiesCurrentWorld() const {
    return Current()->worldEnemyTableSO;
}

void WorldController::ChangeWorld(WorldName worldName, bool useFading) {
    // Callers see the new world from now on, though the old one stays on screen until Arrive. That
    // is why the world on show is tracked apart, in _shownWorld.
    _lastWorld = std::exchange(_currentWorld, worldName);
    if (Current()) {
        // A change that is overtaken must not land after the one that overtook it.
        const bool wasFadingOut = _isLeaving;
        _change.Stop();
        // If the stopped change had already darkened the screen, this one has to fade as well,
        // even if not asked to. Otherwise nobody would call FadeIn, and the screen would stay
        // dark.
        _change = StartRoutine(Change(worldName, useFading || wasFadingOut));
    }
}

Routine WorldController::Change(WorldName worldName, bool useFading) {
    auto* hud = HudController::Instance();
    auto* fade = ScreenFade::Instance();
    MovementController::Instance()->StopMoving();
    hud->ToggleReanimateMenuButton(false);
    _isLeaving = true;
    PrepareArt(*Current());
    if (useFading) {
        // FadeOut is called once, as the loop's first step; the loop then only waits, a frame at a
        // time.
        for (fade->FadeOut(); fade->IsFading();) {
            co_await NextFrame{};
        }
    }
    // When everything is already loaded, this costs no frame.
    while (!HasArrived(worldName, *Current())) {
        co_await NextFrame{};
    }
    Arrive(worldName);
    // The new world is in place, so a change that overtakes this one from here on needn't inherit
    // its fade.
    _isLeaving = false;
    if (useFading) {
        fade->FadeIn();
    }
    MovementController::Instance()->StartMoving();
    // The hero already runs while the picture brightens; only the HUD waits for the end. Without a
    // fade the loop is passed at once.
    while (fade->IsFading()) {
        co_await NextFrame{};
    }
    worldName == WorldName::DEATH_REALM ? hud->HideTopBar() : hud->ShowTopBar();
    hud->ToggleReanimateMenuButton(worldName == WorldName::DEATH_REALM);
}

void WorldController::Arrive(WorldName worldName) {
    auto& worlds = WorldManager::Instance()->GetWorlds();
    for (auto& [name, world] : worlds) {
        world.background->SetActive(name == worldName);
    }
    // Re-entering the world on show raises no event. If a change from the forest is overtaken by
    // one back to it, listeners hear nothing and the level progress isn't reset, but the road
    // below is still laid anew.
    if (std::exchange(_shownWorld, worldName) != worldName) {
        onWorldChanged.Raise(worldName);
    }
    const World& world = worlds.at(worldName);
    LevelSegmentSpawner::Instance()->ReplaceLevelSegments(world.worldSegmentSO, world.firstLevelSegment);
    // The hero is lifted last, since the road it has to stand on is laid by the line before.
    Player::Instance()->LiftOntoRoad();
}

void WorldController::SetLevel(LargeNumber level) {
    if (World* world = Current()) {
        world->level = level;
        onWorldLevelChanged.Raise();
    }
}

void WorldController::IncCurrentWorldLevel(int levels) {
    // Most calls may bring no full level; without this, each of them would raise the events and
    // save the game.
    if (levels == 0) {
        return;
    }
    const LargeNumber level = Current()->level += levels;
    // The statistics learn of the level before the listeners do, so a highest level read in a
    // handler is up to date. The save comes last and so holds all of it.
    Statistics::Instance()->OnWorldLevelIncreased(_currentWorld, level);
    onWorldLevelChanged.Raise();
    onWorldLevelIncreased.Raise({_currentWorld, level.ToInt()});
    SaveSystem::Instance()->Save();
}

void WorldController::SetWorldLevel_Hardmode(int level) {
    // The level has to be remembered before it is overwritten. A second call before
    // ResetToLastLevel_Hardmode would remember the hardmode level instead.
    _lastLevel = GetCurrentWorldLevel();
    SetLevel(level);
}

void WorldController::ResetToLastLevel_Hardmode() {
    SetLevel(_lastLevel);
}

void WorldController::ResetWorldLevels() {
    for (auto& [name, world] : WorldManager::Instance()->GetWorlds()) {
        world.level = 1;
    }
    // One event after the loop covers all worlds, so no listener sees them half reset.
    onWorldLevelChanged.Raise();
}

void WorldController::ReduceWorldLevel(WorldName /*worldName*/, LargeNumber targetLevel) {
    SetLevel(targetLevel);
}

WorldController::SaveData WorldController::OnSave() {
    SaveData data{_currentWorld, {}};
    for (const auto& [name, world] : WorldManager::Instance()->GetWorlds()) {
        data.worldLevels[name] = world.level;
    }
    return data;
}

void WorldController::OnDataPassed() {
    if (!_saveData) {
        return;
    }
    for (auto& [name, world] : WorldManager::Instance()->GetWorlds()) {
        // A world that the save doesn't know, such as one added later, keeps the level it has.
        if (const auto saved = _saveData->worldLevels.find(name); saved != _saveData->worldLevels.end()) {
            world.level = saved->second == 0 ? LargeNumber(1) : saved->second;
        }
    }
    // The levels are in place before the world is entered, so whoever hears of the change reads
    // the saved ones.
    ChangeWorld(_saveData->currentWorld, false);
}

void WorldController::OnDataProcessed() {
    if (!_saveData) {
        ResetWorldLevels();
        ChangeWorld(WorldName::FOREST, false);
    }
}

}  // namespace soulstride
