#pragma once

#include "engine/scene/Stage.h"

namespace soulstride {

SceneRecipe BootScene();
SceneRecipe MainScene();
SceneRecipe TitleScene();

/// Defines the three scenes on the running engine, and starts loading the boot scene.
void StartGame();

}  // namespace soulstride
