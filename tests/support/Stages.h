#pragma once

namespace soulstride {

class Rig;

// Short cuts to a game that has been played for a while. Each takes a fresh game that is playing, gives it that
// progress, saves it and starts it again, so that everything in it has come through a load. It ends on the open road.

/// Some hours in, on the Coast: half of the world tree, the tools, plain equipment, a class, a few jobs and quests.
void MakeMiddleGame(Rig& rig);
/// Days in, in the Cavern: the whole tree, the best equipment, every class, job, companion and generator.
void MakeLateGame(Rig& rig);

}  // namespace soulstride
