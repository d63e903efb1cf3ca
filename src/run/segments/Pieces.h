#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace soulstride {

/// Small steps that the builders of terrain, traps and segments share. Boxes are relative to their object.
namespace Pieces {

/// No jump clears a zone of this height.
inline constexpr float SKY_HIGH = 30;

inline Object& Place(Object& parent, std::string name, Vec2 at) {
    Object& child = parent.AddChild(std::move(name));
    child.position = at;
    return child;
}

/// A box that stands on its object's position.
inline Rect Standing(Vec2 size) {
    return {{-size.x / 2, 0}, size};
}

inline Collider& AddTrigger(Object& object, const char* layer, Rect box) {
    return object.Add<Collider>(layer, Collider::Kind::TRIGGER, box.size, box.Center());
}

}  // namespace Pieces

}  // namespace soulstride
