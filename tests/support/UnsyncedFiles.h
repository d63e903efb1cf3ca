#pragma once

#include "platform/Files.h"

namespace soulstride {

/// Real files that don't wait for the disk, for long runs that save all the time.
class UnsyncedFiles final : public Files {
    int Sync(int /*descriptor*/) override { return 0; }
};

}  // namespace soulstride
