/*
 * Writes the prefix and the world's level into the object's `Text` when enabled and at each change
 * of level. `WorldController` must exist before this component is created.
 */
#include "ui/hud/DisplayLevel.h"

#include "core/helpers/Extensions.h"
#include "run/worlds/WorldController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void DisplayLevel::OnCreated() {
    WorldController::Instance()->onWorldLevelChanged.Subscribe(this, &DisplayLevel::UpdateUI);
}

void DisplayLevel::UpdateUI() {
    const LargeNumber level = WorldController::Instance()->GetCurrentWorldLevel();
    GetObject().Get<Text>()->SetText(_prefix + Extensions::ToStringFormatted(level));
}

}  // namespace soulstride
