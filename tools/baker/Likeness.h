#pragma once

#include "Bitmap.h"

namespace soulstride {

/// How alike two sheets of one size look: the structural similarity of their colours, each weighted by its opacity,
/// and of their opacity, over windows of 8 × 8 pixels. Windows that are empty in both count for nothing, so that a
/// sparse sheet's empty space can't hide a change in its ink.
struct Likeness {
    /// Over all windows, and the worst hundredth of them: 1 is the same.
    double mean = 1;
    double worst = 1;
};

Likeness Compare(const Bitmap& original, const Bitmap& changed);

}  // namespace soulstride
