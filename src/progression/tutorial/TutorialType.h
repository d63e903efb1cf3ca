#pragma once

namespace soulstride {

/// The two figures who explain the game.
enum class TutorialType { INTRODUCTION, FIRST_DEATH };

}  // namespace soulstride
