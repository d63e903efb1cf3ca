#pragma once

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

namespace soulstride {

/// Marks a solid widget that shields the widgets behind it, but whose touches still count as the world's.
class OpenToWorld final : public Component {};

namespace InputHelper {
/// `pointer` is a touch's position.
bool IsPointerOverUIObject(Vec2 pointer);
/// A developer's aid: logs the widget under the pointer, and then those that it lies in.
void PrintClickedElementsName();
}  // namespace InputHelper

}  // namespace soulstride
