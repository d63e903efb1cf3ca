#pragma once

#include "engine/scene/Object.h"

namespace soulstride {

/// Keeps copies of one template as its object's children. A user hands a copy back by deactivating it.
class TemplatePool final : public Component {
public:
    TemplatePool(Object::Template poolObject, int poolSize) : _poolObject(std::move(poolObject)), _poolSize(poolSize) {}

    /// Activates the first idle copy, or a new one if there is none.
    Object& GetPooledObject();
    /// Adds as many idle copies as it started with.
    void FillPool();

private:
    void OnCreated() override { FillPool(); }
    Object& AddCopy();

    Object::Template _poolObject;
    int _poolSize;
    std::vector<Handle<Object>> _pooledObjects;
};

}  // namespace soulstride
