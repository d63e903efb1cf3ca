/*
 * Asks the interface what lies under a point, to tell touches on it from those for the world.
 */
#include "core/input/InputHelper.h"

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "engine/widgets/Canvas.h"
#include "platform/Input.h"

namespace soulstride {

bool InputHelper::IsPointerOverUIObject(Vec2 pointer) {
    const Widget* hit = TheInterface().HitTest(pointer);
    // Hitting nothing counts as the world too.
    return hit && !hit->GetObject().Get<OpenToWorld>();
}

void InputHelper::PrintClickedElementsName() {
    const Widget* hit = TheInterface().HitTest(TheInput().pointer);
    std::string names;
    // Climbs from the innermost widget and stops at the first ancestor without one.
    for (const Object* object = hit ? &hit->GetObject() : nullptr; object && object->Get<Widget>();
         object = object->Parent()) {
        names += (names.empty() ? "[" : " > [") + object->Name() + "]";
    }
    Log::Info(names);
}

}  // namespace soulstride
