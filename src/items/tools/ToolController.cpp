#include "items/tools/ToolController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "engine/text/Localization.h"
#include "items/inventory/Inventory.h"
#include "progression/companions/MinerCompanion.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {

void ToolController::SaveData::Members(Record& record) {
    record("xp", xp);
    record("level", level);
    record.Require(xp >= 0 && level >= 1 && level <= LevelMax(), "the tool's level or experience is out of range");
}

void ToolController::OnCreated() {
    OnLevelChanged();
    GetObject().Get<SaveComponent>()->Bind(this, &ToolController::OnSave, &ToolController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &ToolController::OnDataPassed);
}

int ToolController::XpLimit() const {
    return static_cast<int>(_firstLimit * std::pow(_growth, static_cast<float>(_level - 1)));
}

void ToolController::IncLevel() {
    if (_level < LevelMax()) {
        ++_level;
        OnLevelChanged();
        OnLevelUp();
    }
}

double ToolController::Gain(double amount) {
    const double boosted = amount * MinerCompanion::Instance()->BonusToolExperienceFactor();
    double left = boosted > 0 ? std::min(boosted, std::numeric_limits<double>::max()) : 0;
    while (left > XpNeeded()) {
        left -= XpNeeded();
        _currentXP = 0;
        IncLevel();
        if (_level == LevelMax()) {
            // From here the bar only wraps, so all of its rounds are dropped at once.
            const double surplus = std::fmod(left, XpLimit());
            left = surplus > 0 ? surplus : XpLimit();
        }
    }
    _currentXP += left;
    return left;
}

void ToolController::AnnounceLevel(ItemName tool) const {
    NotificationController::Instance()->ShowSmallNotification(Localize("Level/Reached", {_level}),
                                                              Inventory::GetItemSO(tool)->icon);
}

void ToolController::OnDataPassed() {
    if (const auto data = std::exchange(_saveData, std::nullopt)) {
        _currentXP = data->xp;
        _level = data->level;
        OnLevelChanged();
    }
}

}  // namespace soulstride
