/*
 * Assembles the main scene's recipe from ten setup functions, with the core listed first.
 */
#include "scenes/Scenes.h"
#include "scenes/main/Setup.h"

namespace soulstride {

SceneRecipe MainScene() {
    return {SetUpCore,  SetUpShell,    SetUpEconomy, SetUpRun,     SetUpCombat,
            SetUpItems, SetUpWorkshop, SetUpTree,    SetUpClasses, SetUpQuests};
}

}  // namespace soulstride
