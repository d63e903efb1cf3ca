#include "core/input/InputHelper.h"

#include "engine/widgets/Canvas.h"

namespace soulstride {

bool InputHelper::IsPointerOverUIObject(Vec2 pointer) {
    const Widget* hit = TheInterface().HitTest(pointer);
    return hit && !hit->GetObject().Get<OpenToWorld>();
}

}  // namespace soulstride
