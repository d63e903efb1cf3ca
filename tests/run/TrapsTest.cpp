/*
 * Runs the hero over small hand-written roads and checks what traps, crates and plate-driven gates
 * do to him. The fixture evens out the trap damages, so one hit costs a tenth of full health, and
 * each test lays its own road from a JSON fragment before it moves the rig. The road repeats that
 * segment in a few recycled copies, which lets a test also check that a trap or gate works afresh
 * on a later pass.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/properties/BlockingProperty.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RandomSource.h"
#include "items/loot/LootController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/powerups/PowerUpController.h"
#include "run/traps/Destructible.h"
#include "run/traps/Gate.h"
#include "run/traps/TrapTuning.h"
#include "run/traps/TriggerSpikes.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

class Traps : public testing::Test {
protected:
    Traps() {
        TrapTuning& tuning = TrapTuning::Load();
        tuning.spikesDamage = tuning.triggerSpikesDamage = tuning.sawDamage = tuning.arrowDamage = 0.1f;
    }

    // Health is refilled on every call, so a test can lay several traps in a row and measure each
    // from 1. The doubled braces are fmt's escape for literal ones.
    void LayTrap(const char* kind) {
        hero.SetHealth(1);
        Road::LayCustom(fmt::format(R"("traps": [{{"kind": "{}", "at": [20, 0]}}])", kind));
    }

    // Members are initialised in declaration order, so the rig stands before Player::Instance() is
    // dereferenced for hero.
    Rig rig;
    Player& hero = *Player::Instance();
};

TEST_F(Traps, EachHurtsOnceInAPassAndCanBeJumped) {
    // The first entry names the pair type, and the bare braces after it convert to that. Each trap
    // stands at 20, and the arrow has to be jumped much earlier than the rest.
    for (const auto& [kind, takeOff] :
         {std::pair{"spikes", 17.f}, {"ambush_spikes", 17.f}, {"saw", 17.f}, {"arrow", 8.5f}}) {
        LayTrap(kind);
        ASSERT_TRUE(Road::RunTo(rig, 30));
        EXPECT_NEAR(hero.GetHealthRatio(), 0.9f, 0.001f) << kind;
        // At 8 units a second, three segments of 60 take 22.5 s. That brings three more hits, so
        // 0.9 falls to 0.6; a copy that failed to rearm would leave 0.7.
        rig.Advance(3 * 60 / 8.0f);  // The third segment after it is the same copy again.
        EXPECT_NEAR(hero.GetHealthRatio(), 0.6f, 0.001f) << kind;

        LayTrap(kind);
        ASSERT_TRUE(Road::RunTo(rig, takeOff));
        rig.HoldAt(rig.OpenSpot(), 0.3f);
        ASSERT_TRUE(Road::RunTo(rig, 30));
        EXPECT_EQ(hero.GetHealthRatio(), 1) << kind;
    }
}

TEST_F(Traps, TheBlockChanceSoftensThemOnceUnlocked) {
    auto* blocking = BlockingProperty::Instance();
    blocking->SetCount(10);
    const float chance = blocking->GetModifiedValue().ToFloat();
    // With a smaller chance the softened hit would come too close to the full 0.1 for the check
    // below to tell them apart.
    ASSERT_GT(chance, 0.01f);
    SwitchOn(Feature::BLOCK_CHANCE_REDUCES_TRAP_DAMAGE);
    LayTrap("spikes");
    ASSERT_TRUE(Road::RunTo(rig, 30));
    EXPECT_NEAR(hero.GetHealthRatio(), 1 - 0.1f * (1 - chance), 0.0001f);
}

TEST_F(Traps, OnlyAStompBreaksACrate) {
    int paid = 0;
    LootController::Instance()->OnLootDropped.Subscribe(&hero, [&paid] { ++paid; });
    Dice().Fix(0.1f);
    Road::LayCustom(R"("crates": [[5, 0]])");
    EXPECT_FALSE(Find<Destructible>());
    SwitchOn(Feature::DESTRUCTIBLE_OBJECTS);
    // The crate at 5 is merely run through and must pay nothing, while the one at 25 is stomped.
    Road::LayCustom(R"("crates": [[5, 0], [25, 0]])");
    ASSERT_TRUE(Road::RunTo(rig, 10));
    EXPECT_EQ(paid, 0);
    Road::StompOn(rig, 25);
    EXPECT_EQ(paid, 1);
}

TEST_F(Traps, AStompOnThePlateOpensTheHatchForThisPassOnly) {
    Road::LayCustom(R"("ground": [{"to": 12}, {"to": 21, "y": -2}, {"to": 60}],
                       "gates": [{"kind": "hatch", "at": [12, 0], "plate": [10, 0]}])");
    Road::StompOn(rig, 10);
    // Through the open hatch at 12 the hero drops to the floor at -2 and runs on until the step up
    // at 21 stops him.
    ASSERT_TRUE(rig.AdvanceUntil([this] { return hero.IsAtObstacle(); }, 3));
    EXPECT_NEAR(hero.GetObject().position.y, -2, 0.1f);
    rig.TapAt(rig.OpenSpot());
    rig.Advance(0.5f);
    // A hatch still open on a later pass would drop him to the step again, and 25 s is long enough
    // to meet the first copy once more.
    EXPECT_FALSE(rig.AdvanceUntil([this] { return hero.IsAtObstacle(); }, 25));
}

TEST_F(Traps, PulsingSpikesHurtAHeroStandingInThemOnEachRise) {
    LayTrap("pulsing_spikes");
    ASSERT_TRUE(Road::RunTo(rig, 20));
    MovementController::Instance()->StopMoving();
    const Collider& spikes = *Road::First().GetInChildren<TriggerSpikes>()->GetObject().Get<Collider>();
    const auto standing = [&spikes] { return spikes.IsRunning(); };
    // Waiting for the spikes to go down first makes the next wait end at the start of a rise, so
    // the health noted between them precedes exactly one hit.
    ASSERT_TRUE(rig.AdvanceUntil([&] { return !standing(); }, 2));
    const float health = hero.GetHealthRatio();
    // A beat lasts 1.5 s, and the spikes stand for 0.7 s of it.
    ASSERT_TRUE(rig.AdvanceUntil(standing, 1));
    rig.Step();
    EXPECT_NEAR(hero.GetHealthRatio(), health - 0.1f, 0.001f);
    rig.Advance(0.6f);
    EXPECT_NEAR(hero.GetHealthRatio(), health - 0.1f, 0.001f);
    // Two beats of 1.5 s add two hits to the first, which makes 0.3 in all.
    rig.Advance(3);
    EXPECT_NEAR(hero.GetHealthRatio(), health - 0.3f, 0.001f);
}

TEST_F(Traps, AStompOnThePlateLiftsThePortcullisAndFreesItsPrizeForThisPassOnly) {
    int prizes = 0;
    PowerUpController::Instance()->onPowerUpCollected.Subscribe(&hero, [&prizes](const PowerUpArgs&) { ++prizes; });
    Road::LayCustom(R"("gates": [{"kind": "portcullis", "at": [25, 0], "plate": [15, 0], "prize": [28, 1]}])");
    Object& bars = *Road::First().GetInChildren<Gate>()->GetObject().Child("Bars");
    Road::StompOn(rig, 15);
    bool blocked = false;
    // The condition also notes any stop on the way, since a halt that ended before 32 would not
    // show afterwards.
    ASSERT_TRUE(rig.AdvanceUntil([&] {
        blocked = blocked || hero.IsAtObstacle();
        return Road::Progress() >= 32;
    }));
    EXPECT_FALSE(blocked);
    EXPECT_GT(bars.position.y, 3);
    EXPECT_EQ(prizes, 1);

    // As the pool hands the copy out again.
    Road::First().SetActive(false);
    Road::First().SetActive(true);
    EXPECT_EQ(bars.position.y, 0);
    // The next copy's portcullis, the only wall on this road, stays down.
    EXPECT_TRUE(rig.AdvanceUntil([this] { return hero.IsAtObstacle(); }, 10));
}

}  // namespace

}  // namespace soulstride
