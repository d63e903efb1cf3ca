/*
 * Plays the game at random and stops with an exception when its state breaks a rule. Act mixes
 * rare suspensions, clock jumps and restarts into a stream of gestures from Fiddle. The finger
 * gestures send raw events and let time pass through Wait, which checks the rules after each
 * frame, so a failure shows up close to its cause. Controls to touch are looked up on the screen
 * as it is at that moment. CheckRecordsAreReadable is a separate check that no gesture calls.
 */
#include "support/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "combat/classes/ClassController.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/save/SaveComponent.h"
#include "economy/energy/EnergyController.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Enums.h"
#include "engine/widgets/Controls.h"
#include "items/alchemy/AlchemyController.h"
#include "items/inventory/Inventory.h"
#include "platform/Input.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "support/Rig.h"

namespace soulstride {

namespace {

constexpr std::int64_t THUMB = 11;
constexpr std::int64_t INDEX = 12;

void ExpectBalance(LargeNumber amount, std::string_view name) {
    if (!amount.IsFinite() || amount < 0) {
        throw std::runtime_error(fmt::format("{} is {}", name, amount.ToString()));
    }
}

void CheckBalances() {
    const CurrencyController& wallet = *CurrencyController::Instance();
    ExpectBalance(wallet.Coins(), "coins");
    ExpectBalance(wallet.Souls(), "souls");
    ExpectBalance(wallet.SoulStones(), "soul stones");
    ExpectBalance(EnergyController::Instance()->TotalEnergy(), "energy");
    ExpectBalance(ClassController::Instance()->TalentPoints(), "talent points");
    for (const AlchemyPointsType type : ALCHEMY_CURRENCIES) {
        ExpectBalance(AlchemyController::Instance()->GetTotalPoints()[type], "alchemy points");
    }
    for (const ItemName item : EnumValues<ItemName>()) {
        ExpectBalance(Inventory::Instance()->GetItemCount(item), EnumName(item));
    }
    for (const AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        ExpectBalance(property->GetModifiedValue(), EnumName(property->PropertyType()));
    }
}

// Leaves out what is below an inactive object. A control found here may still be out of reach,
// which SomeControl finds out by Reach.
void GatherControls(const Object& parent, std::vector<Widget*>& controls) {
    for (const Object* child : parent.Children()) {
        if (child->IsActive()) {
            Widget* widget = child->Get<Widget>();
            if (dynamic_cast<Button*>(widget) || dynamic_cast<Slider*>(widget)) {
                controls.push_back(widget);
            }
            GatherControls(*child, controls);
        }
    }
}

/// A development build's cheats are no part of the game.
void HideCheats(Rig& rig) {
    if (Widget* button = DEVELOPMENT_BUILD ? rig.FindWidget("CheatMenuButton") : nullptr) {
        button->SetVisible(false);
    }
}

}  // namespace

void Expect(bool condition, std::string_view otherwise) {
    if (!condition) {
        throw std::runtime_error(std::string(otherwise));
    }
}

void CheckInvariants() {
    CheckBalances();
    const Player& hero = *Player::Instance();
    Expect(hero.GetHealthSystem()->CurrentHP().IsFinite(), "the hero's health is not a number");
    // Written so that a position that is not a number fails too, as it compares false with any
    // limit.
    Expect(std::abs(hero.GetObject().position.y) < 100, "the hero has left the world");
    Expect(!CombatController::Instance()->IsState(CombatState::FIGHT) ||
               !MovementController::Instance()->IsMovingHorizontally(),
           "the world scrolls under a fight");
}

void CheckRecordsAreReadable() {
    for (const SaveComponent* component : FindAll<SaveComponent>()) {
        Untaken untaken;
        // Loads the component's own record back into the running component. It must be accepted
        // and also read in full, or part of the state could get lost without an error.
        if (const auto error = component->onLoad(component->onSave(), &untaken)) {
            throw std::runtime_error(
                fmt::format("{} refuses its own record: {}", component->GetObject().Name(), *error));
        }
        Expect(untaken.IsEmpty(),
               fmt::format("{} leaves part of its own record: {}", component->GetObject().Name(), untaken.Summary()));
    }
}

void Monkey::Fiddle() {
    HideCheats(_rig);
    const int roll = _dice.Range(0, 100);
    // Range leaves out its upper end, so the roll is 0 to 99 and the gaps between the limits are
    // percentages: 50 for a single touch, 8 for drumming, 12 for two fingers.
    if (roll < 50) {
        Touch(SomeControl(), _dice.Chance(0.9f) ? 1 : _dice.Range(2, 60));
    } else if (roll < 58) {
        Drum(SomeControl());
    } else if (roll < 70) {
        TouchWithTwoFingers();
    } else if (roll < 76) {
        Drum(_rig.OpenSpot());
    } else if (roll < 81) {
        Touch(_dice.Chance(0.7f) ? _rig.OpenSpot() : Anywhere(), _dice.Range(1, 150));
    } else if (roll < 88) {
        const Vec2 from = _dice.Chance(0.5f) ? SomeControl() : Anywhere();
        Drag(from, Anywhere());
    } else if (roll < 90) {
        Pinch();
    } else if (roll < 98) {
        PressKey();
    } else {
        Wait(_dice.Range(30, 300));
    }
    Pause();
}

void Monkey::Act() {
    const int roll = _dice.Range(0, 300);
    // On average, 300 calls make 4 suspensions, 2 clock jumps, 1 restart and 293 gestures.
    if (roll < 4) {
        SuspendMidTouch();
    } else if (roll < 6) {
        _rig.MoveWallClock(SomeAbsence());
    } else if (roll < 7) {
        _rig.Restart(SomeAbsence());
    } else {
        Fiddle();
    }
}

void Monkey::Wait(int frames) {
    for (; frames > 0; --frames) {
        _rig.Step();
        CheckInvariants();
    }
}

// Four times in ten no frame passes, so the next event can land in the same frame as the last;
// otherwise 1 to 11 frames do.
void Monkey::Pause() {
    Wait(_dice.Chance(0.4f) ? 0 : _dice.Range(1, 12));
}

Vec2 Monkey::Anywhere() {
    return Vec2{_dice.Value(), _dice.Value()} * _rig.RawInput().screenSize;
}

Vec2 Monkey::SomeControl() {
    std::vector<Widget*> controls;
    GatherControls(_rig.Root(), controls);
    // Unreachable picks are dropped, so the list shrinks until one can be touched or a random spot
    // on the screen has to do.
    while (!controls.empty()) {
        const auto pick = controls.begin() + _dice.Range(0, static_cast<int>(controls.size()));
        if (const std::optional<Vec2> position = _rig.Reach(**pick)) {
            return *position;
        }
        controls.erase(pick);
    }
    return Anywhere();
}

double Monkey::SomeAbsence() {
    constexpr double HOUR = 3600, YEAR = 365 * 24 * HOUR;
    // In seconds, from none to five years; the negative ones stand for a clock that was set back.
    constexpr std::array ABSENCES{0.0,        5.0,      91.0,  600.0,      HOUR, 8 * HOUR,
                                  100 * HOUR, 5 * YEAR, -30.0, -24 * HOUR, -YEAR};
    return ABSENCES[_dice.Range(0, static_cast<int>(ABSENCES.size()))];
}

void Monkey::Touch(Vec2 position, int frames) {
    _rig.RawInput().FingerDown(THUMB, position);
    Wait(frames);
    _rig.RawInput().FingerUp(THUMB, position);
    Wait(1);
}

void Monkey::Drum(Vec2 position) {
    for (int taps = _dice.Range(2, 12); taps > 0; --taps) {
        // With 0 frames the finger comes down and lifts within one frame.
        Touch(position, _dice.Range(0, 4));
    }
}

/// The second finger comes down on what is there by then, and either may lift first, or both in one frame.
void Monkey::TouchWithTwoFingers() {
    std::array<std::pair<std::int64_t, Vec2>, 2> fingers{{{THUMB, SomeControl()}, {INDEX, {}}}};
    _rig.RawInput().FingerDown(THUMB, fingers[0].second);
    Pause();
    fingers[1].second = _dice.Chance(0.2f) ? fingers[0].second : SomeControl();
    _rig.RawInput().FingerDown(INDEX, fingers[1].second);
    Wait(_dice.Range(1, 4));
    // Swapped half of the time, so that the second finger lifts first; each entry keeps its finger
    // and position together.
    if (_dice.Chance(0.5f)) {
        std::swap(fingers[0], fingers[1]);
    }
    for (const auto& [finger, position] : fingers) {
        _rig.RawInput().FingerUp(finger, position);
        Pause();
    }
    Wait(1);
}

void Monkey::Drag(Vec2 from, Vec2 to) {
    _rig.RawInput().FingerDown(THUMB, from);
    for (int left = _dice.Range(1, 15); left > 0; --left) {
        Wait(1);
        // The part still missing, divided by the steps left, gives even steps that end on the
        // target: from 0 to 90 in three steps it goes 30, 60, 90.
        from += (to - from) / static_cast<float>(left);
        _rig.RawInput().FingerMoved(THUMB, from);
    }
    _rig.RawInput().FingerUp(THUMB, to);
    Wait(1);
}

void Monkey::Pinch() {
    const Vec2 pivot = Anywhere();
    const Vec2 from = Anywhere();
    _rig.RawInput().FingerDown(INDEX, pivot);
    _rig.RawInput().WheelTurned(_dice.Range(-300.0f, 300.0f));
    // The index finger stays down while the thumb drags, so the distance between them changes. One
    // drag in five ends on the pivot, with no distance left at all.
    Drag(from, _dice.Chance(0.2f) ? pivot : Anywhere());
    _rig.RawInput().FingerUp(INDEX, pivot);
}

void Monkey::PressKey() {
    // Repeated entries are weights: ESCAPE comes up in four of seven presses.
    constexpr std::array KEYS{Key::ESCAPE,  Key::ESCAPE,  Key::ESCAPE, Key::ESCAPE,
                              Key::DIGIT_1, Key::DIGIT_2, Key::DIGIT_3};
    _rig.Press(KEYS[_dice.Range(0, static_cast<int>(KEYS.size()))]);
}

void Monkey::SuspendMidTouch() {
    if (_dice.Chance(0.5f)) {
        // No lift follows here, so the suspension comes while the finger is still down.
        _rig.RawInput().FingerDown(THUMB, SomeControl());
        Pause();
    }
    _rig.Suspend(SomeAbsence());
}

}  // namespace soulstride
