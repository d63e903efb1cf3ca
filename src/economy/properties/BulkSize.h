#pragma once

namespace soulstride {

/// How many levels one purchase gives.
enum class BulkSize { ONE, TEN, MAX };

}  // namespace soulstride
