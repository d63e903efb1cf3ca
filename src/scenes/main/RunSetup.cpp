/*
 * Constructs what a run needs: the worlds and the road, the hero, the camera that follows him, and
 * the run's own screens. `SetUpRun` calls the helpers in order and passes the hero from `AddHero`
 * on to `AddCamera`. The world manager and the road's spawner share one object pool. The tab menu
 * must exist already, as the world page is added to it.
 */
#include "combat/health/HealthSystem.h"
#include "core/save/SaveComponent.h"
#include "engine/effects/FloatingTexts.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Figure.h"
#include "engine/widgets/Widget.h"
#include "run/camera/CameraHelper.h"
#include "run/camera/CameraMovementController.h"
#include "run/camera/CameraTuning.h"
#include "run/camera/TargetGroupWeightController.h"
#include "run/hero/GroundCheck.h"
#include "run/hero/HeroShadow.h"
#include "run/hero/HeroTuning.h"
#include "run/hero/JumpController.h"
#include "run/hero/JumpPrompt.h"
#include "run/hero/Player.h"
#include "run/hero/PlayerAnimationEvents.h"
#include "run/hero/PlayerOutlineController.h"
#include "run/hero/PlayerStamina.h"
#include "run/hero/ShadowTrail.h"
#include "run/movement/MovementController.h"
#include "run/movement/SpeedIndicator.h"
#include "run/segments/Layers.h"
#include "run/segments/LevelSegmentSpawner.h"
#include "run/segments/ObjectPool.h"
#include "run/segments/Pieces.h"
#include "run/worlds/ExpFloatingText.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/ReanimateMenu.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "run/worlds/WorldMenu.h"
#include "scenes/main/Setup.h"
#include "ui/kit/Theme.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

/// The ground rays start this far above the feet, so that they find a ledge that the hero has just sunk into.
constexpr float RAY_LIFT = 0.3f;

void AddWorlds(Object& scene) {
    // The pool comes first, because the world manager and the segment spawner below both take a
    // reference to it.
    auto& pool = scene.AddChild("ObjectPool").Add<ObjectPool>();
    scene.AddChild("WorldManager").Add<WorldManager>(pool);
    AddSaving<WorldController>(scene, "WorldController", "f6561960-cbee-458f-bc01-05c29fc498f9");
    AddSaving<LevelProgressController>(scene, "LevelProgressController", "f8143d67-c1ab-4bd4-9477-c3af464463d1");
    scene.AddChild("Road").Add<LevelSegmentSpawner>(pool);
}

void AddHeroFigure(Object& hero) {
    Object& figure = hero.AddChild("Figure");
    AddFigure(figure, "hero", SortingLayer::HERO);
    figure.Add<PlayerAnimationEvents>();
    figure.Add<PlayerOutlineController>();
    hero.AddChild("Shadow").Add<HeroShadow>();
    hero.AddChild("JumpPrompt").Add<JumpPrompt>();
}

// `AddSaving` creates the hero's object along with its `Player`; the other components and the
// child objects are then hung on that object, which is returned for the camera.
Object& AddHero(Object& scene) {
    const HeroTuning& tuning = HeroTuning::Load();
    Object& hero = AddSaving<Player>(scene, "Player", "961f6545-8d28-4459-a733-f3bed0c6b986").GetObject();
    hero.Add<Body>(tuning.gravity);
    // The offset lifts the box by half its height, so that the object's position is at the feet: a
    // body 2 high has its centre at y = 1 and reaches from 0 to 2.
    hero.Add<Collider>(Layer::PLAYER, Collider::Kind::SOLID, tuning.bodySize, Vec2{0, tuning.bodySize.y / 2});
    hero.Add<HealthSystem>();
    hero.Add<FloatingTexts>(FloatingTexts::Style{.text = {Typeface::BOLD, 36, Theme::GREEN, Theme::INK}});
    // One ground check at each side of the body: a width of 1.2 puts them at x = -0.6 and x = 0.6,
    // so ground under a single foot can still be found at a ledge.
    for (const float side : {-0.5f, 0.5f}) {
        Pieces::Place(hero, "GroundCheck", {side * tuning.bodySize.x, RAY_LIFT}).Add<GroundCheck>();
    }
    hero.Add<GroundCheckController>();
    hero.Add<JumpController>();
    hero.Add<PlayerStamina>();
    AddHeroFigure(hero);
    scene.AddChild("ShadowTrail").Add<ShadowTrail>();
    return hero;
}

// Sets up two framings on one rig. The normal one frames the hero together with an anchor object,
// and the three controllers are given that framing to work on; the battle one has the hero as its
// sole target and takes its width, position and damping from the tuning.
void AddCamera(Object& scene, Object& hero) {
    Object& anchor = scene.AddChild("CameraAnchor");
    Object& camera = scene.AddChild("Camera");
    camera.Add<Camera>();
    auto& rig = camera.Add<CameraRig>();
    const CameraTuning& tuning = CameraTuning::Load();
    FramingCamera& normal = rig.State("normalCam");
    normal.group.targets = {{&hero}, {&anchor}};
    normal.screenPosition = {tuning.screenX, tuning.screenYMin};
    anchor.Add<TargetGroupWeightController>(normal);
    camera.Add<CameraMovementController>(normal);
    camera.Add<CameraHelper>(normal);
    FramingCamera& battle = rig.State("battleCam");
    battle.group.targets = {{&hero}};
    battle.viewWidth = tuning.battleViewWidth;
    battle.screenPosition = tuning.battleScreenPosition;
    battle.damping = tuning.battleDamping;
}

void AddScreens(Object& scene) {
    scene.AddChild("SpeedIndicator").Add<SpeedIndicator>();
    scene.AddChild("ExpFloatingText").Add<ExpFloatingText>();
    scene.AddChild("ReanimateMenu").Add<ReanimateMenu>();
    TabMenu::Instance()->Page(MenuPage::WORLDS).GetObject().Add<WorldMenu>();
}

}  // namespace

void SetUpRun(Object& scene) {
    scene.AddChild("MovementController").Add<MovementController>();
    AddWorlds(scene);
    // The camera's target groups keep the hero's address, so the hero has to exist before the
    // camera and must not be destroyed while the rig still follows him.
    AddCamera(scene, AddHero(scene));
    AddScreens(scene);
}

}  // namespace soulstride
