/*
 * Assembles traps and gates out of child objects, pictures, colliders and components, then joins
 * them by events. A trap's kind picks one of the Add functions, which puts what hurts on the trap
 * itself and what merely senses the hero on a child zone. A gate is built first, because its plate
 * and its prize are both tied to the mechanism that comes back from AddHatch or AddPortcullis.
 * Nothing here runs during play except Lintel and the small handlers that switch a beat on and
 * off.
 */
#include "run/traps/TrapBuilder.h"

#include <algorithm>

#include "engine/graphics/Animator.h"
#include "run/powerups/PowerUpSpawner.h"
#include "run/segments/Layers.h"
#include "run/segments/LevelSegmentReset.h"
#include "run/segments/Pieces.h"
#include "run/segments/TerrainBuilder.h"
#include "run/traps/ArrowTrap.h"
#include "run/traps/CircularSaw.h"
#include "run/traps/Gate.h"
#include "run/traps/PressurePlate.h"
#include "run/traps/Relays.h"
#include "run/traps/TrapTuning.h"
#include "run/traps/TriggerSpikes.h"

namespace soulstride {
namespace {

// World units. What hurts is a little smaller than its picture, and what rewards a little larger.
constexpr Vec2 SPIKES_SIZE{1.5f, 0.7f};
constexpr Vec2 SAW_SIZE{1.2f, 1.5f};
constexpr Vec2 PLATE_REACH{2.6f, 2};
constexpr Vec2 PORTCULLIS_SIZE{1, 4.2f};
// The wall that spans 0 to 4.2 when shut spans 3.4 to 7.6 when lifted, which leaves 3.4 units to
// pass under.
constexpr float PORTCULLIS_LIFT = 3.4f;
constexpr Vec2 SAW_AXLE{0, 1.08f};
constexpr Vec2 SPIKE_SHAFTS{0, -0.4f};
constexpr Vec2 WARNING_SIGN{-5, 0};
constexpr float EARSHOT = 12;
constexpr float ARROW_HEIGHT = 1.2f;

/// Degrees a second.
constexpr float SAW_SPIN = 720;
/// Brings the portcullis down to what a held jump clears.
constexpr float PORTCULLIS_SCALE = 0.7f;

/// Folds the bars of a lifted portcullis up into its lintel, so that none of them stands out above the frame.
class Lintel final : public Component {
public:
    /// The bars' picture, on the same object; its height now is the height below the lintel.
    explicit Lintel(SpriteRenderer& picture) : _picture(picture), _height(picture.size.y) {}

private:
    // The picture loses as much height as the bars have risen: one of 4 units keeps 0.6 at the
    // full lift of 3.4. The floor of 0 keeps the size from turning negative for a picture shorter
    // than the lift.
    void LateTick() override { _picture.size.y = std::max(_height - GetObject().position.y, 0.0f); }

    SpriteRenderer& _picture;
    float _height;
};

TriggerZone& AddZone(Object& trap, float before, float behind) {
    Object& zone = trap.AddChild("Zone");
    // The first pair is the lower left corner and the second the size, so 18 before and 12 behind
    // give a zone that starts at -18 and is 30 wide. It reaches as far below the trap as above it,
    // so the hero's height makes no difference.
    Pieces::AddTrigger(zone, Layer::RELAYS, {{-before, -Pieces::SKY_HIGH}, {before + behind, 2 * Pieces::SKY_HIGH}});
    return zone.Add<TriggerZone>();
}

void AddSpikes(Object& trap) {
    trap.Add<SpriteRenderer>("props/road/spikes", SortingLayer::PROPS);
    Pieces::AddTrigger(trap, Layer::TRAPS, Pieces::Standing(SPIKES_SIZE));
    trap.Add<Spikes>(TrapTuning::Load().spikesDamage);
}

TriggerSpikes& AddTriggerSpikes(Object& trap) {
    // The offset sits on a child of "Body", not on "Body" itself, because TriggerSpikes sets the
    // height of "Body" outright and would wipe out an offset kept there.
    Pieces::Place(trap.AddChild("Body"), "Shafts", SPIKE_SHAFTS)
        .Add<SpriteRenderer>("props/road/trigger_spikes", SortingLayer::PROPS);
    trap.Add<SpriteRenderer>("props/road/trigger_spikes_base", SortingLayer::PICKUPS);
    Pieces::AddTrigger(trap, Layer::TRAPS, Pieces::Standing(SPIKES_SIZE));
    return trap.Add<TriggerSpikes>(TrapTuning::Load().triggerSpikesDamage);
}

void AddAmbushSpikes(Object& trap) {
    TriggerSpikes& spikes = AddTriggerSpikes(trap);
    Pieces::Place(trap, "Sign", WARNING_SIGN).Add<SpriteRenderer>("props/road/warning_sign", SortingLayer::PROPS);
    // The spikes stay up from ambushRange before them until the hero is 1.5 units past their
    // middle, so they don't sink while it is still over them.
    TriggerZone& zone = AddZone(trap, TrapTuning::Load().ambushRange, SPIKES_SIZE.x);
    zone.onTriggerEnter.Subscribe(&spikes, &TriggerSpikes::OnTrigger);
    zone.onTriggerExit.Subscribe(&spikes, &TriggerSpikes::OnReset);
}

void AddPulsingSpikes(Object& trap) {
    TriggerSpikes& spikes = AddTriggerSpikes(trap);
    // The beat runs only near the hero, so that it isn't heard from far off the screen.
    Object& beat = trap.AddChild("Beat", false);
    beat.Add<Animator>("traps/pulsing_spikes");
    auto& events = beat.Add<AnimationEvents>();
    // One run of the animation is one beat: its start raises the spikes, and its end sinks and
    // rearms them, so each beat can hurt anew.
    events.OnAnimationStarted.Subscribe(&spikes, &TriggerSpikes::OnTrigger);
    events.OnAnimationEnded.Subscribe(&spikes, &TriggerSpikes::OnReset);
    // This comes to 18 units before the spikes and 12 behind them.
    TriggerZone& zone = AddZone(trap, 1.5f * EARSHOT, EARSHOT);
    zone.onTriggerEnter.Subscribe(&beat, [&beat] { beat.SetActive(true); });
    zone.onTriggerExit.Subscribe(&beat, [&beat] { beat.SetActive(false); });
}

void AddSaw(Object& trap) {
    Pieces::Place(trap, "Blade", SAW_AXLE).Add<SpriteRenderer>("props/road/saw", SortingLayer::PROPS).spin = SAW_SPIN;
    trap.Add<SpriteRenderer>("props/road/saw_mount", SortingLayer::PICKUPS);
    Pieces::AddTrigger(trap, Layer::TRAPS, Pieces::Standing(SAW_SIZE));
    auto& saw = trap.Add<CircularSaw>(TrapTuning::Load().sawDamage);
    // This zone only switches the sound, 12 units before the saw and 6 behind. It has an object of
    // its own, so that entering it doesn't count as touching the blade.
    TriggerZone& zone = AddZone(trap, EARSHOT, EARSHOT / 2);
    zone.onTriggerEnter.Subscribe(&saw, &CircularSaw::PlaySounds);
    zone.onTriggerExit.Subscribe(&saw, &CircularSaw::StopSounds);
}

// The picture stays on the trap while the part that fires sits on a child 1.2 units up. Arrow and
// sentry traps differ here in `aims` alone and share their range, speed and damage.
void AddArrowTrap(Object& trap, bool aims) {
    const TrapTuning& tuning = TrapTuning::Load();
    Object& bow = Pieces::Place(trap, "Bow", {0, ARROW_HEIGHT});
    trap.Add<SpriteRenderer>("props/road/arrow_trap", SortingLayer::PROPS);
    bow.Add<ArrowTrap>(ArrowTrap::Settings{tuning.arrowRange, aims, tuning.arrowSpeed, tuning.arrowDamage});
}

Gate& AddHatch(Object& gate, float depth, const SegmentLayout& layout) {
    Object& slab = gate.AddChild("Hatch");
    AddLedge(slab, SegmentLayout::Ledge::Size::large, layout);
    // The slab is a child of the gate, so its target is relative to it: with the gate at 5 and the
    // ground at 2, depth is 3 and the slab sinks to -3, level with the ground.
    return gate.Add<Gate>(slab,
                          Gate::Settings{.targetPosY = -depth, .timeToReachTarget = 0.5f, .movingCurve = Ease::out});
}

Gate& AddPortcullis(Object& gate) {
    Object& bars = gate.AddChild("Bars");
    SpriteRenderer& picture = bars.Add<SpriteRenderer>("props/road/gate", SortingLayer::PROPS);
    // The scaling has to come before the Lintel is added, because its constructor keeps the height
    // it finds as the full one.
    picture.size *= PORTCULLIS_SCALE;
    bars.Add<Lintel>(picture);
    const Vec2 top{-PORTCULLIS_SIZE.x / 2, PORTCULLIS_SIZE.y};
    // Both solid parts start from the upper left corner, at -0.5 and 4.2, and belong to the bars,
    // so they rise with them. The picture's scale doesn't reach them.
    AddWall(bars, top, PORTCULLIS_SIZE.y);
    AddFloor(bars, top, PORTCULLIS_SIZE.x);
    gate.Add<SpriteRenderer>("props/road/gate_frame", SortingLayer::PROPS, 1).size *= PORTCULLIS_SCALE;
    return gate.Add<Gate>(bars, Gate::Settings{.targetPosY = PORTCULLIS_LIFT, .timeToReachTarget = 0.4f});
}

}  // namespace

void BuildTrap(Object& root, const SegmentLayout::Trap& trap) {
    Object& place = Pieces::Place(root, "TrapPlace", trap.at);
    // RandomSpawn switches the children of its object, so the trap hangs one level below it. The
    // place itself stays active, and can draw again the next time it is enabled.
    place.Add<RandomSpawn>(trap.chance);
    Object& object = place.AddChild(std::string(EnumName(trap.kind)));
    using enum SegmentLayout::Trap::Kind;
    switch (trap.kind) {
        case spikes:
            return AddSpikes(object);
        case ambush_spikes:
            return AddAmbushSpikes(object);
        case pulsing_spikes:
            return AddPulsingSpikes(object);
        case saw:
            return AddSaw(object);
        case arrow:
            return AddArrowTrap(object, true);
        case sentry:
            return AddArrowTrap(object, false);
    }
}

void BuildGate(Object& root, const SegmentLayout::Gate& gate, const SegmentLayout& layout) {
    Object& object = Pieces::Place(root, "Gate", gate.at);
    Gate& mechanism = gate.kind == SegmentLayout::Gate::Kind::hatch
                          ? AddHatch(object, gate.at.y - layout.GroundHeight(gate.at.x), layout)
                          : AddPortcullis(object);
    object.Add<Resettable>().OnReset.Subscribe(&mechanism, &Gate::ResetPosition);

    Object& plate = Pieces::Place(root, "Plate", gate.plate);
    plate.Add<SpriteRenderer>("props/road/pressure_plate", SortingLayer::PICKUPS);
    Pieces::AddTrigger(plate, Layer::RELAYS, Pieces::Standing(PLATE_REACH));
    plate.Add<PressurePlate>().OnTrigger.Subscribe(&mechanism, &Gate::Move);

    if (gate.prize) {
        // The prize waits for the gate to reach its target, not for the plate, so it doesn't
        // appear while the way is still opening. A gate without a prize works the same otherwise.
        auto& prize = Pieces::Place(root, "Prize", *gate.prize).Add<PowerUpSpawner>(true);
        mechanism.OnReachTarget.Subscribe(&prize, &PowerUpSpawner::SpawnPowerUp);
    }
}

}  // namespace soulstride
