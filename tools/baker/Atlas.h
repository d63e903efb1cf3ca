#pragma once

#include <vector>

#include "Bitmap.h"
#include "Renderer.h"

namespace soulstride {

struct Atlas {
    /// Throws if the sprites don't fit into the largest texture that every device takes.
    static Atlas Pack(const std::vector<Sprite>& sprites);

    Bitmap bitmap;
    /// Where each sprite lies, in the order given.
    std::vector<PixelRect> rects;
};

}  // namespace soulstride
