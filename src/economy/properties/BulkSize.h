#pragma once

namespace soulstride {

/// How many levels one purchase gives.
enum class BulkSize { ONE, TEN, MAX };

/// 0 for `MAX`, whose count depends on the coins.
constexpr int GetBulkCount(BulkSize size) {
    return size == BulkSize::ONE ? 1 : size == BulkSize::TEN ? 10 : 0;
}

}  // namespace soulstride
