#pragma once

namespace soulstride {

enum class TimerType { CRAFTING_SPEED_BOOST, NPC_HUNTER, NPC_MINER };

}  // namespace soulstride
