/*
 * Lends out inactive copies of a template and grows when none is left. A copy's active flag alone
 * tells whether it is in use.
 */
#include "core/helpers/TemplatePool.h"

#include <algorithm>

namespace soulstride {

Object& TemplatePool::GetPooledObject() {
    const auto idle =
        std::ranges::find_if(_pooledObjects, [](const Object* copy) { return copy && !copy->IsActiveSelf(); });
    Object& copy = idle == _pooledObjects.end() ? AddCopy() : **idle;
    copy.SetActive(true);
    return copy;
}

void TemplatePool::FillPool() {
    for (int i = 0; i < _poolSize; ++i) {
        AddCopy();
    }
}

Object& TemplatePool::AddCopy() {
    Object& copy = GetObject().Spawn("Pooled", _poolObject, false);
    _pooledObjects.emplace_back(&copy);
    return copy;
}

}  // namespace soulstride
