/*
 * Checks how power-ups stack and expire, and how they come to lie on the road. The first test adds
 * them straight through the controller and follows damage, label and events over time. The second
 * narrows the shared drop table to one type and lets the hero pick one up from a spawner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "economy/properties/PlayerDamageProperty.h"
#include "run/powerups/PowerUp.h"
#include "run/powerups/PowerUpController.h"
#include "run/powerups/PowerUpTableSO.h"
#include "support/Road.h"

namespace soulstride {

namespace {

TEST(PowerUps, ASecondOneExtendsTheFirstAndTheBonusEndsWithIt) {
    Rig rig;
    Road::LayCustom();
    PowerUpController& powerUps = *PowerUpController::Instance();
    const auto damage = [] { return PlayerDamageProperty::Instance()->GetModifiedValue().ToDouble(); };
    const double plain = damage();
    Tracked listener;
    std::string events;
    powerUps.onPowerUpCollected.Subscribe(&listener, [&] { events += "+"; });
    powerUps.onPowerUpExpired.Subscribe(&listener, [&] { events += "-"; });

    powerUps.AddPowerUp(PowerUpType::DAMAGE, 3, 1);
    EXPECT_EQ(rig.TextOf("PowerUps/DAMAGE"), "+100% Damage 2s");
    // The second adds its 2 s to the first one's 3 but not its value: damage stays doubled instead
    // of rising tenfold, and ends after 5 s. The checks at 4.8 s and 5.2 s enclose that moment.
    powerUps.AddPowerUp(PowerUpType::DAMAGE, 2, 9);
    rig.Advance(4.8f);
    EXPECT_DOUBLE_EQ(damage(), plain * 2);
    rig.Advance(0.4f);
    EXPECT_DOUBLE_EQ(damage(), plain);
    // One plus for two additions, because extending a running power-up does not count as
    // collecting it.
    EXPECT_EQ(events, "+-");
    EXPECT_EQ(rig.FindWidget("PowerUps/DAMAGE"), nullptr);
}

TEST(PowerUps, SpawnByTheTreesChanceAndArePickedUpForAMinute) {
    constexpr const char* ONE_SPAWNER = R"("powerUps": [[5, 1.5]])";
    Rig rig;
    auto& entries = PowerUpTableSO::Load().lootDropTable.lootDropItems;
    EXPECT_EQ(std::ranges::count(entries, PowerUpType::STAMINA_REG, &PowerUpLootDropItem::item), 0);
    // With one type left in the table, the spawner's pick no longer depends on the dice.
    std::erase_if(entries, [](const auto& entry) { return entry.item != PowerUpType::COIN_VALUE; });
    PowerUpTableSO::Load().ValidateTables();
    Road::LayCustom(ONE_SPAWNER);
    EXPECT_EQ(Find<PowerUp>(), nullptr);

    PowerUpController::Instance()->DEBUG_AddSpawnChance(1);
    // The road is laid again because the first one was made while the spawn chance still gave
    // nothing.
    Road::LayCustom(ONE_SPAWNER);
    ASSERT_TRUE(Road::RunTo(rig, 5));
    const PowerUpData* active = PowerUpController::Instance()->FindActive(PowerUpType::COIN_VALUE);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->remainingTime, 59);
    EXPECT_TRUE(active->value >= 2.5 && active->value <= 5);
}

}  // namespace

}  // namespace soulstride
