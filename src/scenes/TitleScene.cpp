#include "core/startup/TitleScreen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Figure.h"
#include "run/segments/Scenery.h"
#include "scenes/Scenes.h"

namespace soulstride {

namespace {

void AddRunningHero(Object& scene) {
    Object& hero = scene.AddChild("TitleHero");
    // A very wide window leaves no room under the logo, but some beside it.
    hero.position = {Camera::Aspect() > 1.9f ? -5.0f : 4.6f, 0};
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
