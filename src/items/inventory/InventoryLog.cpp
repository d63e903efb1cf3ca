/*
 * Listens for gained items and shows each item's running total on a line of its own, which fades
 * once no more of it comes in. InventoryLog finds or builds the line for the item, then UpdateUI
 * adds the amount and starts the timer again. Tick counts down and plays the fade.
 */
#include "items/inventory/InventoryLog.h"

#include <fmt/format.h>

#include "core/numbers/Saturating.h"
#include "engine/data/Enums.h"
#include "engine/scene/Clock.h"
#include "items/inventory/HudChip.h"
#include "items/inventory/Inventory.h"

namespace soulstride {

void InventoryLogText::UpdateUI(int amount) {
    Object& line = GetObject();
    // A gain during the fade has to stop it and bring back full alpha, or the new total would
    // vanish with the old one.
    _fadeOutFeedbacks.Stop();
    line.alpha = 1;
    line.SetActive(true);
    // A total of 0 marks a fresh line, since OnDisabled resets it. Gains of 2 and then 3 show 2x
    // with the entry effect, then 5x with a punch. The test must come before the addition.
    _amount == 0 ? _showFeedbacks.Play(line) : _scaleFeedbacks.Play(_text.GetObject());
    _amount = SaturatingAdd(_amount, amount);
    _timer = TIMER_MAX;
    _text.SetText(fmt::format("{}x", _amount));
}

void InventoryLogText::Tick() {
    _timer -= Time().RealDelta();
    // The timer stays at or below 0 while the line fades, so without the second test the effect
    // would start anew in each tick.
    if (_timer <= 0 && !_fadeOutFeedbacks.IsPlaying()) {
        _fadeOutFeedbacks.Play(GetObject());
    }
}

void InventoryLog::OnCreated() {
    Inventory::Instance()->onItemAdded.Subscribe(this, &InventoryLog::OnItemAdded);
}

void InventoryLog::OnItemAdded(const InventoryArgs& gain) {
    // A reference into the map: a new item gets a null entry here, and the assignment below fills
    // it for later gains.
    InventoryLogText*& line = _lines[gain.item];
    if (!line) {
        const std::string name(EnumName(gain.item->itemName));
        const Kit::IconAmount chip = AddHudChip(*GetObject().Get<Widget>(), name, gain.item->icon);
        // Captures the item pointer, because the gain itself is only a reference parameter of this
        // call.
        Kit::Label(*chip.amount->ParentWidget(), Theme::NOTE).Bind([item = gain.item] {
            return item->LocalizedName();
        });
        line = &chip.group->GetObject().Add<InventoryLogText>(chip.amount->SetColor(Theme::GOLD));
    } else if (!line->GetObject().IsActiveSelf()) {
        line->GetObject().SetParent(GetObject());  // To the end of the list.
    }
    // Comes after the activity test above, as UpdateUI activates the line. A line that is still
    // showing keeps its place.
    line->UpdateUI(gain.amount);
    if (gain.isEnemyDrop) {
        PlayEffect("items/item_drop", GetObject());
    }
}

}  // namespace soulstride
