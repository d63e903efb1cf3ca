#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace soulstride {

struct WorldSegmentDropItem;

/// Keeps the copies of a scene's segments, as children of its object. A copy is free while it is inactive. The pool
/// grows on demand and never shrinks.
class ObjectPool final : public Component {
public:
    using Component::GetObject;

    /// Makes enough copies of every world's segments that none has to be built during play.
    void FillPool();
    Object& GetObject(const WorldSegmentDropItem& row, bool setActive);
    static void ReturnObject(Object& copy) { copy.SetActive(false); }
    void ReturnAll(const WorldSegmentDropItem& row);

private:
    struct Entry {
        const WorldSegmentDropItem* row;
        Object* copy;
    };

    Object& MakeCopy(const WorldSegmentDropItem& row);

    std::vector<Entry> _pool;
};

}  // namespace soulstride
