/*
 * Names the steps that CombatController::SetState switches on.
 */
#pragma once

namespace soulstride {

enum class CombatState { NONE, START, FIGHT, PRE_END, END, INSTANT_KILL };

}  // namespace soulstride
