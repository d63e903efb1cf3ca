/*
 * Keeps at most one worn piece per slot and wears the pieces down. Putting on, taking off and
 * breaking all go through ReplaceSlot, which changes the map and then tells the subscribers of
 * onNewEquipment. Both ways of losing durability end in Wear, which announces low values and
 * removes a piece that reaches 0.
 */
#include <fmt/format.h>

#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentIconManager.h"
#include "items/eternal/EternalArmorController.h"
#include "run/hero/Player.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {
namespace {

/// A piece whose durability falls to this is announced.
constexpr int LOW_DURABILITY = 25;
/// What is left of a hero who took off more health than it had.
constexpr float LAST_BREATH = 0.01f;
constexpr double SECONDS_PER_HOUR = 3600;

// A copy, because Wear can erase a slot, which would invalidate an iterator running over the map
// itself.
std::vector<std::shared_ptr<Equipment>> WornPieces(const Player& hero) {
    std::vector<std::shared_ptr<Equipment>> pieces;
    for (const auto& [slot, piece] : hero.equipments) {
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

// The piece must not be null. Loading a save passes false, so restored pieces are not counted as
// obtained again.
void Player::SetEquipment(std::shared_ptr<Equipment> newEquipment, bool updateStatistics) {
    ReplaceSlot(newEquipment->equipmentType, newEquipment);
    if (updateStatistics) {
        Statistics::Instance()->IncEquipmentObtained();
    }
}

void Player::DeleteEquipment(const Equipment& equipmentToDelete) {
    ReplaceSlot(equipmentToDelete.equipmentType, nullptr);
}

std::shared_ptr<Equipment> Player::GetEquipmentOnSameSlot(const Equipment& reference) const {
    const auto found = equipments.find(reference.equipmentType);
    return found == equipments.end() ? nullptr : found->second;
}

void Player::ReplaceSlot(EquipmentType slot, std::shared_ptr<Equipment> piece) {
    // For an empty slot, operator[] first inserts a null entry, so old is null. Holding old here
    // keeps the removed piece alive while the event hands out its raw pointer.
    const std::shared_ptr<Equipment> old = std::exchange(equipments[slot], piece);
    if (!piece) {
        // No null may stay in the map: WornPieces passes its values on and GainAffinity
        // dereferences them unchecked.
        equipments.erase(slot);
    }
    onNewEquipment.Raise(old.get(), piece.get());
    if (GetHealthSystem()->CurrentHP() < 0) {
        SetHealth(LAST_BREATH);
    }
}

void Player::DecreaseRandomEquipmentDurability(int decrease) {
    if (const auto pieces = WornPieces(*this); !pieces.empty()) {
        // A negative decrease stands for the number of worn pieces: with four worn, -1 costs the
        // chosen piece 4 points.
        Wear(Extensions::RandomElement(pieces), decrease < 0 ? static_cast<int>(pieces.size()) : decrease);
    }
}

void Player::DecreaseAllEquipmentDurability(float percentage) {
    const auto pieces = WornPieces(*this);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // The percentage is a fraction of the maximum, cut to whole points: 0.25 of 50 is 12.5, so
        // 12 are lost.
        Wear(*piece, static_cast<int>(static_cast<float>((*piece)->durability.max) * percentage));
    }
}

void Player::Wear(std::shared_ptr<Equipment> piece, int points) {
    const int before = piece->durability.current;
    piece->DecreaseDurability(points);
    const int after = std::max(piece->durability.current, 0);
    // Speaks up on crossing a mark, not at each loss: 30 to 24 is announced, 24 to 20 is silent, 3
    // to 0 is announced again.
    if ((before > 0 && after == 0) || (before > LOW_DURABILITY && after <= LOW_DURABILITY)) {
        NotificationController::Instance()->ShowSmallNotification(fmt::format("{}%", after),
                                                                  EquipmentIconManager::GetIcon(piece->equipmentType));
    }
    if (after == 0) {
        PlayEffect("run/equipment_break", GetObject());
        // The by-value piece pointer keeps the object alive after its slot has let go of it.
        DeleteEquipment(*piece);
    }
}

void Player::GainAffinity(double secondsAway) {
    for (const auto& [slot, piece] : equipments) {
        piece->IncAffinity(static_cast<float>(secondsAway / SECONDS_PER_HOUR),
                           EternalArmorController::Instance()->AffinityPerHour());
    }
}

}  // namespace soulstride
