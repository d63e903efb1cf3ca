/*
 * Hands out segment copies by row, reusing an inactive one before building another. No separate
 * list of free copies exists: switching a copy off is what returns it.
 */
#include "run/segments/ObjectPool.h"

#include <algorithm>

#include "run/segments/WorldSegmentSO.h"
#include "run/worlds/WorldManager.h"

namespace soulstride {
namespace {

/// A strip shows three segments, and all three may be of the same row.
constexpr int COPIES_PER_ROW = 3;

}  // namespace

void ObjectPool::FillPool() {
    for (auto& [name, world] : WorldManager::Instance()->GetWorlds()) {
        world.worldSegmentSO->ValidateTable();
        for (const WorldSegmentDropItem& row : world.worldSegmentSO->WorldSegments().lootDropItems) {
            for (int i = 0; i < COPIES_PER_ROW; ++i) {
                MakeCopy(row);
            }
        }
    }
}

Object& ObjectPool::GetObject(const WorldSegmentDropItem& row, bool setActive) {
    // Rows are matched by address, so a table must keep its rows in place while the pool holds
    // their copies.
    const auto free = std::ranges::find_if(
        _pool, [&row](const Entry& entry) { return entry.row == &row && !entry.copy->IsActiveSelf(); });
    Object& copy = free != _pool.end() ? *free->copy : MakeCopy(row);
    // With `setActive` false the copy still counts as free. The caller must switch it on before
    // asking for the same row again, or it gets the same copy twice.
    copy.SetActive(setActive);
    return copy;
}

void ObjectPool::ReturnAll(const WorldSegmentDropItem& row) {
    for (const Entry& entry : _pool) {
        if (entry.row == &row) {
            ReturnObject(*entry.copy);
        }
    }
}

Object& ObjectPool::MakeCopy(const WorldSegmentDropItem& row) {
    // Spawned inactive, and therefore free from the start.
    Object& copy = GetObject().Spawn(row.item.name, row.item.build, false);
    _pool.push_back({&row, &copy});
    return copy;
}

}  // namespace soulstride
