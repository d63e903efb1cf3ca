#include "core/input/InputController.h"

#include "core/helpers/Lasting.h"
#include "core/input/InputHelper.h"
#include "engine/Engine.h"
#include "run/hero/Player.h"

namespace soulstride {

InputController* InputController::Instance() {
    SwipeDetection::Instance();  // The older component ticks first, so the actions are those of the same frame.
    return FindOrCreate<InputController>("InputController");
}

void InputController::Tick() {
    const SwipeDetection& gestures = *SwipeDetection::Instance();
    const Player* hero = Player::Instance();
    // A key has no place of its own. It counts as a touch in the middle, which only a menu or a dialog covers.
    const bool byKey = gestures.FingerDown() && !gestures.IsTouching();
    const Vec2 place = byKey ? TheInput().screenSize * 0.5f : gestures.FingerCurrent();
    const bool forWorld = (gestures.FingerDown() || gestures.FingerUp()) && !(hero && hero->IsDead()) &&
                          !InputHelper::IsPointerOverUIObject(place);
    actionDown = forWorld && gestures.FingerDown();
    actionUp = forWorld && gestures.FingerUp();
}

}  // namespace soulstride
