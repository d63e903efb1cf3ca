#include "scenes/main/Setup.h"

namespace soulstride {

void SetUpShell(Object& /*scene*/) {}

}  // namespace soulstride
