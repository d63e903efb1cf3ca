#pragma once

namespace soulstride {

/// The figures that stand by the road, each until it has been heard out once.
enum class TutorialType { INTRODUCTION, FIRST_DEATH };

}  // namespace soulstride
