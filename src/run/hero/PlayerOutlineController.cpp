/*
 * Sets the outline of the figure on its own object when it starts and whenever the world level
 * changes. It subscribes to nothing else, so code that changes the preference or the armor has to
 * call UpdateColor itself.
 */
#include "run/hero/PlayerOutlineController.h"

#include "core/settings/PlayerPreferences.h"
#include "engine/graphics/Figure.h"
#include "engine/scene/Object.h"
#include "items/eternal/EternalArmorController.h"
#include "run/hero/HeroTuning.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

void PlayerOutlineController::OnCreated() {
    WorldController::Instance()->onWorldLevelChanged.Subscribe(this, &PlayerOutlineController::UpdateColor);
}

void PlayerOutlineController::UpdateColor() {
    const auto* armor = EternalArmorController::Instance();
    const bool shown = PlayerPreferences::Instance()->ShowEternalArmorOutline() && armor->HasEternalArmor();
    // TRANSPARENT also clears an outline that was set earlier.
    GetObject().Get<Figure>()->outline = shown ? HeroTuning::Load().outline.Evaluate(armor->Potential()) : TRANSPARENT;
}

}  // namespace soulstride
