#pragma once

#include "engine/scene/Stage.h"

namespace soulstride {

/// The one `T`, made on first use on an object that outlives every scene.
template <class T>
T* FindOrCreate(const char* objectName) {
    T* found = Find<T>();
    return found ? found : &TheStage().Root().AddChild(objectName).Add<T>();
}

}  // namespace soulstride
