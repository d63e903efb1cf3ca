/*
 * Maps keys to cheats in two tables, which a tick goes through in full, so several keys work in
 * the same frame. One table fires on the press, the other in each frame while the key is down. The
 * actions call the game's own controllers and keep no state here.
 */
#include "core/debug/CheatKeys.h"

#include <array>

#include "core/debug/DebugGlobals.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/Engine.h"
#include "engine/data/Enums.h"
#include "items/equipment/EquipmentFactory.h"
#include "platform/Input.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "progression/quests/QuestManager.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

// Puts a nine-star piece into every equipment slot but the eternal armor. Each carries a flat soul
// bonus as its one stat, with a value worked out for the same rarity and the current world's
// level.
void WearSoulGear() {
    const LargeNumber level = WorldController::Instance()->GetCurrentWorldLevel();
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        if (type != EquipmentType::ETERNAL_ARMOR) {
            const LargeNumber souls =
                EquipmentFactory::Instance()->DEBUG_GetValue(RarityStars::NINE, level, EquipmentStats::SOULS_FLAT);
            const EquipmentProperty stat{EquipmentStats::SOULS_FLAT, {StatType::FLAT, souls}};
            Player::Instance()->SetEquipment(EquipmentFactory::Create(level, RarityStars::NINE, type, {stat}), true);
        }
    }
}

void LevelUpCompanions() {
    HunterCompanion::Instance()->DEBUG_SetLevel(100);
    MinerCompanion::Instance()->DEBUG_SetLevel(100);
}

void FillCompanionBags() {
    HunterCompanion::Instance()->DEBUG_GenerateItems();
    MinerCompanion::Instance()->DEBUG_GenerateItems();
}

// The action is a plain function pointer, which lets the tables be constants. A lambda in them
// must therefore capture nothing and fetch its controller when it runs.
struct Cheat {
    Key key;
    void (*action)();
};

constexpr auto ON_PRESS = std::to_array<Cheat>({
    {Key::A, WearSoulGear},
    {Key::D, [] { Player::Instance()->TakeDamage(0.3f); }},
    {Key::LEFT, [] { MovementController::Instance()->StopMoving(); }},
    {Key::RIGHT, [] { MovementController::Instance()->StartMoving(); }},
    {Key::B, LevelUpCompanions},
    {Key::N, FillCompanionBags},
    {Key::C, [] { QuestManager::Instance()->DEBUG_CompleteAllQuests(); }},
    {Key::V, DebugGlobals::CreateEquipment},
    {Key::Z, DebugGlobals::SaveGame},
});

// These repeat with every frame, so their effect depends on the frame rate. At 60 frames a second,
// half a second on digit 1 doubles the coins 30 times, about a billionfold. An action meant to
// happen once belongs in the table above.
constexpr auto WHILE_HELD = std::to_array<Cheat>({
    {Key::S, [] { CurrencyController::Instance()->DebugGetSouls(); }},
    {Key::DIGIT_1, [] { CurrencyController::Instance()->SetCoins(CurrencyController::Instance()->Coins() * 2); }},
    {Key::KEYPAD_1, [] { CurrencyController::Instance()->DebugGetSoulStones(1); }},
    {Key::KEYPAD_2, DebugGlobals::IncWorldLevel},
});

}  // namespace

void CheatKeys::Tick() {
    for (const Cheat& cheat : ON_PRESS) {
        if (TheInput().WasPressed(cheat.key)) {
            cheat.action();
        }
    }
    for (const Cheat& cheat : WHILE_HELD) {
        if (TheInput().IsHeld(cheat.key)) {
            cheat.action();
        }
    }
}

}  // namespace soulstride
