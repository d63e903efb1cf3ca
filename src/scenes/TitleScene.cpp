#include "core/startup/TitleScreen.h"
#include "engine/graphics/Figure.h"
#include "run/segments/Scenery.h"
#include "scenes/Scenes.h"

namespace soulstride {

namespace {

void AddRunningHero(Object& scene) {
    Object& hero = scene.AddChild("TitleHero");
    hero.position = {4.6f, 0};
    hero.scale = Vec2{1.2f};
    Animator& animator = AddFigure(hero, "hero", SortingLayer::HERO);
    animator.SetBool("Grounded", true);
    animator.SetBool("IsMovingHorizontally", true);
}

void SetUpTitle(Object& scene) {
    AddTitleScenery(scene);
    AddRunningHero(scene);
    scene.AddChild("TitleScreen").Add<TitleScreen>();
}

}  // namespace

SceneRecipe TitleScene() {
    return {SetUpTitle};
}

}  // namespace soulstride
